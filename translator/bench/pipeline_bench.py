#!/usr/bin/env python3
"""Speed of the translation pipeline at the game's full size (a benchmark, not a test).

    pipeline_bench.py [--copies N] [--manifests M] [--small] [--jobs J] <scratch dir>

Makes a synthetic set of fragments and manifests in <scratch dir>: today's
fragments and manifests once in place and up to N-1 more times at other
addresses, with all rows spread over M manifests. Fragments that a routine's
stretch touches (or that overlap) move together by one distance, so that
branches, stated addresses and manifest rows stay true; a copy goes where
neither its fragments nor its rows' stretches meet anything placed before
(so the widest groups get fewer copies once the ROM regions fill up).
Then it configures a build of this repository on that set and measures, on
J jobs (default: every core):
  - a clean build of the pipeline and the generated code (the translator and
    the statements check compiled, every fragment assembled, the merge, the
    translation, every quarter's source compiled),
  - the rest of `dunvel` (the machine's other code, the link),
  - the rebuild of `dunvel` after one fragment is edited (a comment line added
    at its top, which moves its instructions' lines: reassembly, merge,
    translation, the recompile of the quarters that hold its routines, the
    link),
  - a rebuild with nothing changed.
Defaults: 40 copies (about 21,500 fragments and 18,600 routines) and 64
manifests. --small makes 2 copies in 4 manifests and stays with the pipeline
and the generated code: the test suite runs that, so that the script keeps
working, and never looks at the times. The build's output goes to
<scratch dir>/bench.log.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
FRAGMENTS = os.path.join(SOURCE, 'translator', 'fragments')
MANIFESTS = os.path.join(SOURCE, 'translator', 'manifests')
sys.dont_write_bytecode = True  # run from the test suite: nothing written into the source tree
sys.path.insert(0, os.path.join(SOURCE, 'translator'))
from build_image import REGIONS, image_offset as to_offset, parse_fragment  # noqa: E402

ORG = re.compile(r'^(\s*org\s+)\$([0-9A-Fa-f]+)', re.I)
STATED = re.compile(r';(\s*)([0-9A-Fa-f]{6})\b')
BRANCH = re.compile(r'^(\s*(?:b(?:ra|sr|hi|ls|cc|cs|ne|eq|vc|vs|pl|mi|ge|lt|gt|le|hs|lo)\.[sbw]|db\w+)\s+)(.*)$', re.I)
ADDRESS = re.compile(r'(?<![0-9A-Za-z_.])\$([0-9A-Fa-f]+)(?![0-9A-Za-z_.(])')
PC_RELATIVE = re.compile(r'\$([0-9A-Fa-f]+)(?=\(pc)', re.I)
ROW_ADDRESSES = re.compile(r'\b(entries|inside|returns|exits)=([0-9A-Fa-f,]+)')
STRETCH = re.compile(r'\bstretch=([0-9A-Fa-f,-]+)')


class Set:
    """Today's fragments and rows, grouped into clusters that move together."""

    def __init__(self, extents_dir):
        self.names = sorted(n for n in os.listdir(FRAGMENTS) if n.endswith('.s'))
        self.extent = {}
        with open(os.path.join(extents_dir, 'lines.txt')) as f:
            for line in f:
                a, n, where = line.split()[:3]
                name = where.rsplit(':', 1)[0]
                lo, hi = int(a, 16), int(a, 16) + int(n)
                old = self.extent.get(name, (lo, hi))
                self.extent[name] = (min(old[0], lo), max(old[1], hi))
        for name in self.names:
            origin = parse_fragment(os.path.join(FRAGMENTS, name))[0]
            lo, hi = self.extent.get(name, (origin, origin + 2))
            self.extent[name] = (min(lo, origin), hi)
        self.parent = {n: n for n in self.names}
        self.rows = []  # (manifest, comment lines, row line)
        self.held = []
        for m in sorted(os.listdir(MANIFESTS)):
            if not m.endswith('.txt'):
                continue
            comments = []
            with open(os.path.join(MANIFESTS, m)) as f:
                for line in f:
                    line = line.rstrip('\n')
                    words = line.split('#', 1)[0].split()
                    if not words:
                        if line.strip():
                            comments.append(line)
                        continue
                    if words[0].startswith('routine_'):
                        self.rows.append((comments, line))
                    elif words[0] == 'held-elsewhere':
                        self.held += [int(a, 16) for w in words[1:] for a in w.split(',')]
                    comments = []
        by_start = sorted(self.names, key=lambda n: self.extent[n])
        for row in self.rows:
            touched = [n for lo, hi in self.stretch(row[1]) for n in by_start
                       if self.extent[n][0] < hi and lo < self.extent[n][1]]
            for n in touched[1:]:
                self.union(touched[0], n)
        # overlapping fragments agree byte for byte only where they stay together
        for a, b in zip(by_start, by_start[1:]):
            if self.extent[b][0] < self.extent[a][1]:
                self.union(a, b)
        self.clusters = {}
        for n in self.names:
            self.clusters.setdefault(self.find(n), []).append(n)
        # the lowest and highest address that a cluster's branches name: a copy
        # keeps them inside the 24-bit address space
        self.targets = {}
        for key, names in self.clusters.items():
            found = []
            for n in names:
                with open(os.path.join(FRAGMENTS, n)) as f:
                    for line in f:
                        code = line.split(';', 1)[0]
                        m = BRANCH.match(code)
                        found += [int(a, 16) for a in ADDRESS.findall(m.group(2))] if m else []
                        found += [int(a, 16) for a in PC_RELATIVE.findall(code)]
            found += [a for n in names for a in self.extent[n]]
            self.targets[key] = (min(found), max(found))
        self.row_cluster = {}
        for comments, row in self.rows:
            lo, hi = self.stretch(row)[0]
            self.row_cluster[row] = self.find(next(n for n in by_start
                                                   if self.extent[n][0] < hi and lo < self.extent[n][1]))

    @staticmethod
    def stretch(row):
        m = STRETCH.search(row)
        return [tuple(int(v, 16) for v in p.split('-')) for p in m.group(1).split(',')] if m else []

    def find(self, n):
        while self.parent[n] != n:
            self.parent[n] = self.parent[self.parent[n]]
            n = self.parent[n]
        return n

    def union(self, a, b):
        a, b = self.find(a), self.find(b)
        if a != b:
            self.parent[b] = a

    def cluster_of_address(self, a):
        for n in self.names:
            lo, hi = self.extent[n]
            if lo <= a < hi:
                return self.find(n)
        return None



def region_of_offset(offset):
    """(first offset, end offset, first address) of the image region holding an offset."""
    base = 0
    for start, size in REGIONS:
        if base <= offset < base + size:
            return base, base + size, start
        base += size
    return None


def to_address(offset):
    first, _, start = region_of_offset(offset)
    return start + offset - first


def place_copies(base, copies):
    """The distance of every cluster in copies 1..copies-1 ([{cluster: distance}]): each
    copy lies where neither its fragments nor its rows' stretches meet anything placed."""
    spans = {key: [base.extent[n] for n in names] for key, names in base.clusters.items()}
    for comments, row in base.rows:
        for lo, hi in base.stretch(row):
            spans[base.row_cluster[row]].append((lo, hi))
    occupied = bytearray(sum(size for _, size in REGIONS))
    offsets = {}
    for key, ranges in spans.items():
        offsets[key] = [(to_offset(lo), to_offset(hi - 1) + 1) for lo, hi in ranges]
        for lo, hi in offsets[key]:
            occupied[lo:hi] = b'\1' * (hi - lo)
    placements = [dict() for _ in range(copies)]
    # copy after copy, widest clusters first, each at the lowest free place from
    # where its last copy went
    order = sorted(offsets, key=lambda k: min(lo for lo, _ in offsets[k]) - max(hi for _, hi in offsets[k]))
    order = [k for k in order if region_of_offset(min(lo for lo, _ in offsets[k])) ==
             region_of_offset(max(hi for _, hi in offsets[k]) - 1)]  # a cluster across regions stays put
    # addresses are never below offsets: start where no branch target falls below 0
    position = {k: max(0, to_address(min(lo for lo, _ in offsets[k])) - base.targets[k][0]) for k in order}
    for k in range(1, copies):
        for key in order:
            if key not in position:
                continue
            delta = free_place(occupied, offsets[key], position[key], base.targets[key][1])
            if delta is None:
                del position[key]  # no room for more copies of this cluster
                continue
            lo0 = min(lo for lo, _ in offsets[key])
            for lo, hi in offsets[key]:
                occupied[lo + delta:hi + delta] = b'\1' * (hi - lo)
            placements[k][key] = to_address(lo0 + delta) - to_address(lo0)
            position[key] = lo0 + delta + 2
    return placements


def free_place(occupied, ranges, position, high):
    """The lowest even offset distance, placing the cluster's lowest byte at or after
    position, at which its ranges meet nothing occupied; None when there is none."""
    lo0, hi0 = min(lo for lo, _ in ranges), max(hi for _, hi in ranges)
    while position + hi0 - lo0 <= len(occupied):
        end = region_of_offset(position)[1]
        if position + hi0 - lo0 > end:
            position = end
            continue
        d = position - lo0
        if d & 1:  # code stays at even addresses
            position += 1
            continue
        if high + to_address(position) - to_address(lo0) > 0xFFFFFF:
            return None
        clash = next((at for lo, hi in ranges for at in [occupied.find(1, lo + d, hi + d)] if at >= 0), None)
        if clash is None:
            return d
        free = occupied.find(0, clash)
        if free < 0:
            return None
        position += max(2, free - clash)
    return None


def moved_fragment(text, delta):
    """A fragment's text with its origin, stated addresses and branch targets moved by delta."""
    out = []
    for line in text.split('\n'):
        code, sep, comment = line.partition(';')
        m = ORG.match(code)
        if m:
            code = '%s$%06X%s' % (m.group(1), int(m.group(2), 16) + delta, code[m.end():])
        else:
            m = BRANCH.match(code)
            if m:
                code = m.group(1) + ADDRESS.sub(lambda a: '$%06X' % (int(a.group(1), 16) + delta), m.group(2))
            code = PC_RELATIVE.sub(lambda a: '$%06X' % (int(a.group(1), 16) + delta), code)
        if sep:
            comment = STATED.sub(lambda a: ';%s%06X' % (a.group(1), int(a.group(2), 16) + delta), sep + comment,
                                 count=1)[1:]
        out.append(code + sep + comment)
    return '\n'.join(out)


def moved_row(row, delta):
    def addresses(m):
        return '%s=%s' % (m.group(1), ','.join('%06X' % (int(a, 16) + delta) for a in m.group(2).split(',')))

    def stretch(m):
        return 'stretch=' + ','.join('-'.join('%06X' % (int(a, 16) + delta) for a in p.split('-'))
                                     for p in m.group(1).split(','))

    row = STRETCH.sub(stretch, ROW_ADDRESSES.sub(addresses, row))
    words = row.split()
    entries = next(w for w in words if w.startswith('entries='))[8:].split(',')
    return 'routine_%06X %s' % (min(int(a, 16) for a in entries), row.split(None, 1)[1])


def make_set(base, scratch, copies, manifests):
    fragments = os.path.join(scratch, 'fragments')
    manifest_dir = os.path.join(scratch, 'manifests')
    for d in (fragments, manifest_dir):
        shutil.rmtree(d, ignore_errors=True)
        os.makedirs(d)
    placements = place_copies(base, copies)
    count = 0
    for k in range(copies):
        for key, names in base.clusters.items():
            if k and key not in placements[k]:
                continue
            delta = placements[k].get(key, 0)
            for name in names:
                with open(os.path.join(FRAGMENTS, name)) as f:
                    text = f.read()
                stem = name[:-2]
                if k:
                    start = int(stem[:6], 16) + delta
                    stem = '%06X%s_copy%d' % (start, stem[6:], k)
                with open(os.path.join(fragments, stem + '.s'), 'w') as f:
                    f.write(moved_fragment(text, delta) if k else text)
                count += 1
    rows, held = [], set()
    for k in range(copies):
        for comments, row in base.rows:
            key = base.row_cluster[row]
            if k and key not in placements[k]:
                continue
            moved = moved_row(row, placements[k].get(key, 0))
            rows.append((int(moved.split()[0][8:], 16), comments, moved))
        for a in base.held:
            key = base.cluster_of_address(a)
            if k == 0 or key in placements[k]:
                held.add(a + placements[k].get(key, 0))
    rows.sort()
    per = -(-len(rows) // manifests)
    for i in range(manifests):
        lines = ['# Synthetic quarter %d of %d for the pipeline benchmark.' % (i + 1, manifests),
                 'quarter %d %d' % (i // 4 + 1, i % 4 + 1), '']
        for _, comments, row in rows[i * per:(i + 1) * per]:
            lines += comments + [row]
        if i == 0:
            lines += [''] + ['held-elsewhere %06X' % a for a in sorted(held)]
        with open(os.path.join(manifest_dir, 'file%02d_q%d.txt' % (i // 4 + 1, i % 4 + 1)), 'w') as f:
            f.write('\n'.join(lines) + '\n')
    return count, len(rows)


def timed(what, cmd, log):
    start = time.time()
    with open(log, 'a') as f:
        f.write('$ %s\n' % ' '.join(cmd))
        f.flush()
        r = subprocess.run(cmd, stdout=f, stderr=subprocess.STDOUT)
    seconds = time.time() - start
    if r.returncode != 0:
        with open(log) as f:
            sys.stdout.write(''.join(f.readlines()[-40:]))
        raise SystemExit('pipeline_bench: %s failed (the whole log: %s)' % (what, log))
    print('%-58s %7.1f s' % (what, seconds), flush=True)
    return seconds


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('scratch')
    ap.add_argument('--copies', type=int, help='copies of today\'s set (default 40; 2 with --small)')
    ap.add_argument('--manifests', type=int)
    ap.add_argument('--small', action='store_true')
    ap.add_argument('--jobs', type=int, default=os.cpu_count())
    ap.add_argument('--image', help='a built image dir of today\'s set (default: the build of this script\'s tree)')
    a = ap.parse_args()
    copies = a.copies or (2 if a.small else 40)
    manifests = a.manifests or (4 if a.small else 64)
    scratch = os.path.abspath(a.scratch)
    os.makedirs(scratch, exist_ok=True)
    log = os.path.join(scratch, 'bench.log')
    open(log, 'w').close()
    image = a.image or os.path.join(scratch, 'today')
    if not a.image:
        subprocess.run([sys.executable, os.path.join(SOURCE, 'translator', 'build_image.py'),
                        os.environ.get('M68K_TOOL_PREFIX', 'm68k-linux-gnu-'), image, FRAGMENTS],
                       check=True, stdout=subprocess.DEVNULL)
    base = Set(image)
    n_fragments, n_rows = make_set(base, scratch, copies, manifests)
    print('synthetic set: %d fragments, %d routines in %d manifests (%d copies)' %
          (n_fragments, n_rows, manifests, copies), flush=True)
    build = os.path.join(scratch, 'build')
    shutil.rmtree(build, ignore_errors=True)
    timed('configure', ['cmake', '-S', SOURCE, '-B', build, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=Release',
                        '-DTRANSLATOR_FRAGMENT_DIR=' + os.path.join(scratch, 'fragments'),
                        '-DTRANSLATOR_MANIFEST_DIR=' + os.path.join(scratch, 'manifests')], log)
    ninja = ['cmake', '--build', build, '-j%d' % a.jobs, '--target']
    # the pipeline and the generated code: the translated sources' objects in the machine library
    generated = ['game_routines'] + ['CMakeFiles/machine.dir/generated/rom/%s.o' % n
                                     for n in sorted(os.listdir(os.path.join(scratch, 'manifests')))
                                     if n.endswith('.txt') for n in [n[:-4] + '.cpp']]
    timed('clean build of the pipeline and the generated code', ninja + generated, log)
    final = generated if a.small else ['dunvel']
    if not a.small:
        timed('then the rest of dunvel', ninja + final, log)
    edited = sorted(os.listdir(os.path.join(scratch, 'fragments')))[n_fragments // 2]
    path = os.path.join(scratch, 'fragments', edited)
    with open(path) as f:
        text = f.read()
    with open(path, 'w') as f:
        f.write('; edited for the benchmark\n' + text)
    timed('rebuild of %s after editing one fragment' % ('them' if a.small else 'dunvel'), ninja + final, log)
    print('  (%s)' % edited)
    timed('rebuild with nothing changed', ninja + final, log)
    return 0


if __name__ == '__main__':
    sys.exit(main())
