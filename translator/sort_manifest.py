#!/usr/bin/env python3
"""Puts the rows of a routine manifest in the order the build requires.

    sort_manifest.py <manifest>...       rewrites each manifest in place
    sort_manifest.py --check <manifest>  exit status 1 when a manifest is not sorted

The header (everything up to the 'quarter' line) stays on top. Each routine row
keeps the comment lines written directly above it and moves with them; rows go
in ascending order of their lowest entry (the address in the routine's name).
The held-elsewhere addresses are gathered at the end, one per line in address
order, under the comment lines that stood above them. Blank lines between rows
are dropped.
"""
import re
import sys

ENTRIES = re.compile(r'(?:^|\s)entries=([0-9A-Fa-f,]+)')


def lowest_entry(line):
    m = ENTRIES.search(line.split('#', 1)[0])
    if not m:
        return None
    try:
        return min(int(a, 16) for a in m.group(1).split(',') if a)
    except ValueError:
        return None


def sort_lines(path, lines):
    """Returns the sorted lines, or raises ValueError naming the bad line."""
    header, body = [], None
    for i, line in enumerate(lines):
        if body is None:
            header.append(line)
            if line.split('#', 1)[0].split()[:1] == ['quarter']:
                body = []
        else:
            body.append((i + 1, line))
    if body is None:
        raise ValueError('%s: no quarter line' % path)
    while body and not body[0][1].strip():
        header.append(body.pop(0)[1])
    rows, pending, held_comments, held = [], [], [], set()
    for number, line in body:
        words = line.split('#', 1)[0].split()
        if not line.strip():
            continue
        if not words:
            pending.append(line)
        elif words[0] == 'held-elsewhere':
            held_comments += [c for c in pending if c not in held_comments]
            pending = []
            for w in words[1:]:
                for a in w.split(','):
                    if not re.fullmatch(r'[0-9A-Fa-f]{1,8}', a):
                        raise ValueError('%s:%d: bad held-elsewhere address %r' % (path, number, a))
                    held.add(int(a, 16))
        elif words[0].startswith('routine_'):
            key = lowest_entry(line)
            if key is None:
                raise ValueError('%s:%d: %s has no readable entries=' % (path, number, words[0]))
            rows.append((key, pending + [line]))
            pending = []
        else:
            raise ValueError('%s:%d: unknown line %r' % (path, number, line))
    out = list(header)
    for _, block in sorted(rows, key=lambda r: r[0]):
        out += block
    if held:
        out.append('')
        out += held_comments or ['# Loop heads held by routines of quarters not yet written.']
        out += ['held-elsewhere %06X' % a for a in sorted(held)]
    elif held_comments:
        out += [''] + held_comments
    if pending:
        out += [''] + pending
    return out


def main(argv):
    check = argv[:1] == ['--check']
    paths = argv[1:] if check else argv
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    status = 0
    for path in paths:
        try:
            with open(path) as f:
                lines = f.read().splitlines()
            out = sort_lines(path, lines)
        except (OSError, ValueError) as e:
            print('sort_manifest: %s' % e, file=sys.stderr)
            status = 1
            continue
        if check:
            if out != lines:
                print('sort_manifest: %s is not sorted' % path, file=sys.stderr)
                status = 1
        elif out != lines:
            with open(path, 'w') as f:
                f.write('\n'.join(out) + '\n')
    return status


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
