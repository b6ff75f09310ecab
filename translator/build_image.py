#!/usr/bin/env python3
"""Assembles the reconstructed 68000 fragments into one partial ROM image.

Each fragment (*.s) holds one 'org $XXXXXX' line and then instructions in the
disassembler's house syntax (Motorola order, lower-case registers, '$' hex,
absolute operands with an explicit '.w' or '.l', branch targets as absolute
addresses with an explicit '.s' or '.w' on Bcc, BRA and BSR), one per line,
each optionally followed by '; XXXXXX' stating its address. 'filler N' stands
for N bytes that the code skips and whose value is unknown; '.word' and
'.long' give raw data or pinned encodings.

The fragment is turned into GNU assembler input and assembled with the GNU
m68k tools; its bytes are then merged into the image. The build runs the two
halves as separate steps, so that fragments assemble in parallel and an edited
fragment reassembles alone:

  build_image.py assemble <tool prefix> <fragment.s> <result file>
      one fragment: its bytes, unknown ranges and instruction lines, checked
      against its stated addresses and the ROM regions
  build_image.py merge <output dir> <list file>
      the results named in the list file (one path a line), in turn, into the
      image; checks that fragments agree on every byte they share
  build_image.py <tool prefix> <output dir> <fragment dir or file>...
      both at once (the checks' own scratch builds)

Every file is written only when its content changes, so that the steps after
it see an unchanged input as unchanged.

Outputs of merge (in the output directory):
  image.bin  the fixed program ROM ($000000-$0FFFFF), the banked window
             ($200000-$2FFFFF) and the system ROM ($C00000-$C1FFFF), in turn
  known.bin  one byte per image byte: 1 where a fragment gives the byte
  lines.txt  one line per assembled instruction: address, length, source
             position and the instruction text as written
Exit status 1, with a message per problem, when a fragment does not assemble,
a stated address does not match, a byte lies outside the ROM regions, or two
fragments disagree on a byte.
"""
import os
import re
import sys

REGIONS = [(0x000000, 0x100000), (0x200000, 0x100000), (0xC00000, 0x20000)]
IMAGE_SIZE = sum(size for _, size in REGIONS)


def image_offset(address):
    base = 0
    for start, size in REGIONS:
        if start <= address < start + size:
            return base + address - start
        base += size
    return None


BRANCH = re.compile(r'^(b(?:ra|sr|hi|ls|cc|cs|ne|eq|vc|vs|pl|mi|ge|lt|gt|le|hs|lo))\.([sbw])$')
DBCC = re.compile(r'^db(?:t|f|ra|hi|ls|cc|cs|ne|eq|vc|vs|pl|mi|ge|lt|gt|le|hs|lo)$')


def to_gas_operand(text, origin, branch_target, names=()):
    """House syntax operand -> GNU assembler operand."""
    if text.strip() in names:
        return text.strip()
    if branch_target:
        m = re.fullmatch(r'\$([0-9A-Fa-f]+)', text.strip())
        if not m:
            raise ValueError('branch target must be an absolute $address: ' + text)
        return '__origin+(0x%X-0x%X)' % (int(m.group(1), 16), origin)
    t = text
    # PC-relative with an absolute target: $001234(pc) or $001234(pc,d0.w)
    t = re.sub(r'\$([0-9A-Fa-f]+)\(pc',
               lambda m: '(__origin+(0x%X-0x%X))(%%pc' % (int(m.group(1), 16), origin), t)
    # absolute short and long
    t = re.sub(r'\$([0-9A-Fa-f]+)\.([wl])\b', r'0x\1:\2', t)
    t = re.sub(r'(?<![0-9A-Za-z_])(-?)\$([0-9A-Fa-f]+)', r'\g<1>0x\2', t)
    return t


def split_operands(text):
    ops, depth, cur = [], 0, ''
    for ch in text:
        if ch == '(':
            depth += 1
        elif ch == ')':
            depth -= 1
        if ch == ',' and depth == 0:
            ops.append(cur.strip())
            cur = ''
        else:
            cur += ch
    if cur.strip():
        ops.append(cur.strip())
    return ops


LABEL = re.compile(r'^([A-Za-z_][A-Za-z0-9_]*):$')


def parse_fragment(path):
    """Returns (origin, gas source text, [(label, line number, text, stated address)], [filler ranges], names)."""
    names = set()
    with open(path) as f:
        for raw in f:
            m = LABEL.match(raw.partition(';')[0].strip())
            if m:
                names.add(m.group(1))
    origin = None
    body = []
    items = []
    fillers = []
    offset_labels = 0
    with open(path) as f:
        for number, raw in enumerate(f, 1):
            code, _, comment = raw.partition(';')
            code = code.strip()
            stated = None
            m = re.match(r'\s*([0-9A-Fa-f]{6})\b', comment)
            if m:
                stated = int(m.group(1), 16)
            if not code:
                continue
            m = LABEL.match(code)
            if m:
                body.append('%s:' % m.group(1))
                continue
            parts = code.split(None, 1)
            mnemonic = parts[0].lower()
            operands = parts[1] if len(parts) > 1 else ''
            if mnemonic == 'org':
                if origin is not None:
                    raise ValueError('%s:%d: a fragment has one org' % (path, number))
                origin = int(operands.strip().lstrip('$'), 16)
                continue
            if origin is None:
                raise ValueError('%s:%d: code before the org line' % (path, number))
            label = '__L%d' % offset_labels
            offset_labels += 1
            body.append('%s:' % label)
            if mnemonic == 'filler':
                n = int(operands, 0)
                body.append('\t.skip %d' % n)
                fillers.append((label, n))
                items.append((label, number, None, stated))
                continue
            if mnemonic in ('.word', '.long'):
                vals = [to_gas_operand(v, origin, False) for v in split_operands(operands)]
                body.append('\t%s %s' % (mnemonic, ', '.join(vals)))
                items.append((label, number, code, stated))
                continue
            ops = split_operands(operands)
            if BRANCH.match(mnemonic):
                gas_ops = [to_gas_operand(ops[0], origin, True, names)]
            elif DBCC.match(mnemonic):
                gas_ops = [to_gas_operand(ops[0], origin, False), to_gas_operand(ops[1], origin, True, names)]
            else:
                gas_ops = [to_gas_operand(o, origin, False, names) for o in ops]
            body.append('\t%s %s' % (mnemonic, ', '.join(gas_ops)))
            items.append((label, number, code, stated))
    if origin is None:
        raise ValueError('%s: no org line' % path)
    src = '\t.text\n__origin:\n' + '\n'.join(body) + '\n'
    return origin, src, items, fillers, names


def run(cmd, work):
    """Runs a tool and returns its output. (posix_spawnp rather than subprocess:
    the build starts this script once per fragment, and the import costs.)"""
    log = os.path.join(work, '.tool-%d.log' % os.getpid())
    actions = [(os.POSIX_SPAWN_OPEN, 1, log, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
               (os.POSIX_SPAWN_DUP2, 1, 2)]
    try:
        pid = os.posix_spawnp(cmd[0], cmd, os.environ, file_actions=actions)
        status = os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1])
        with open(log) as f:
            out = f.read()
    finally:
        if os.path.exists(log):
            os.remove(log)
    if status != 0:
        raise RuntimeError('%s failed:\n%s' % (cmd[0], out))
    return out


def write_if_changed(path, data):
    """Writes bytes or text to path unless the file already holds exactly that."""
    if isinstance(data, str):
        data = data.encode()
    try:
        with open(path, 'rb') as f:
            if f.read() == data:
                return
    except OSError:
        pass
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)


def elf_text(path):
    """The .text bytes and symbol values (offsets into .text) of a big-endian
    ELF32 object, or None when .text carries relocations (then it must be linked)."""
    with open(path, 'rb') as f:
        elf = f.read()

    def u16(o):
        return int.from_bytes(elf[o:o + 2], 'big')

    def u32(o):
        return int.from_bytes(elf[o:o + 4], 'big')

    shoff, shentsize, shnum, shstrndx = u32(0x20), u16(0x2E), u16(0x30), u16(0x32)
    sections = []
    for i in range(shnum):
        h = shoff + i * shentsize
        sections.append([u32(h + k * 4) for k in range(10)])  # name type flags addr offset size link info align entsize
    strtab_of = sections[shstrndx]

    def section_name(sec):
        o = strtab_of[4] + sec[0]
        return elf[o:elf.index(b'\0', o)].decode()

    text_index = next(i for i, sec in enumerate(sections) if section_name(sec) == '.text')
    text = sections[text_index]
    for sec in sections:
        if sec[1] in (4, 9) and sec[7] == text_index and sec[5]:  # SHT_RELA / SHT_REL on .text
            return None
    data = elf[text[4]:text[4] + text[5]]
    symbols = {}
    for sec in sections:
        if sec[1] != 2:  # SHT_SYMTAB
            continue
        names = sections[sec[6]]
        for o in range(sec[4], sec[4] + sec[5], 16):
            if u16(o + 14) != text_index:
                continue
            n = names[4] + u32(o)
            symbols[elf[n:elf.index(b'\0', n)].decode()] = u32(o + 4)
    return data, symbols


def assemble(path, tools, work):
    origin, src, items, fillers, names = parse_fragment(path)
    stem = os.path.join(work, os.path.basename(path)[:-2])
    with open(stem + '.gas.s', 'w') as f:
        f.write(src)
    run([tools['as'], '-m68000', '--register-prefix-optional', '-o', stem + '.o', stem + '.gas.s'], work)
    # Branch targets are written relative to the fragment's start, so the
    # assembler resolves them itself and the object needs no linking; only a
    # label used as an absolute operand leaves a relocation.
    direct = elf_text(stem + '.o')
    if direct is not None:
        data, offsets = direct
        symbols = {k: origin + v for k, v in offsets.items() if k.startswith('__L') or k in names}
        return origin, data, items, fillers, symbols, names
    # The assembler aligns .text to 4 bytes; the linker would then pad a fragment
    # that starts at an address of the form 4n + 2 with a NOP and shift its code.
    run([tools['objcopy'], '--set-section-alignment', '.text=2', stem + '.o'], work)
    run([tools['ld'], '-Ttext=0x%X' % origin, '-e', '0x%X' % origin, '-o', stem + '.elf', stem + '.o'], work)
    run([tools['objcopy'], '-O', 'binary', '-j', '.text', stem + '.elf', stem + '.bin'], work)
    with open(stem + '.bin', 'rb') as f:
        data = f.read()
    symbols = {}
    for line in run([tools['nm'], stem + '.elf'], work).splitlines():
        parts = line.split()
        if len(parts) == 3 and (parts[2].startswith('__L') or parts[2] in names):
            symbols[parts[2]] = int(parts[0], 16)
    return origin, data, items, fillers, symbols, names


def assemble_result(path, tools, work):
    """One fragment's contribution to the image, as a dict; raises ValueError or
    RuntimeError with the problems when the fragment is wrong on its own."""
    name = os.path.basename(path)
    origin, data, items, fillers, symbols, names = assemble(path, tools, work)
    problems = []
    unknown = sorted((symbols[label], n) for label, n in fillers if n)
    addrs = [symbols[label] for label, _, _, _ in items] + [origin + len(data)]
    lines = []
    for i, (label, number, text, stated) in enumerate(items):
        a = addrs[i]
        if stated is not None and stated != a:
            problems.append('%s:%d: stated address $%06X, assembled at $%06X' % (name, number, stated, a))
        if text is not None:
            # labels are shown as the addresses they stand for
            for n in names:
                text = re.sub(r'(?<![A-Za-z0-9_])%s(?![A-Za-z0-9_])' % n, '$%06X' % symbols[n], text)
            lines.append('%06X %d %s:%d %s' % (a, addrs[i + 1] - a, name, number, text))
    for start, end in known_runs(origin, len(data), unknown):
        first, last = image_offset(start), image_offset(end - 1)
        if first is None or last is None or last - first != end - 1 - start:
            bad = next(a for a in range(start, end) if image_offset(a) is None)
            problems.append('%s: byte at $%06X lies outside the ROM regions' % (name, bad))
            break
    if problems:
        raise ValueError('\n'.join(problems))
    return {'name': name, 'origin': origin, 'data': data.hex(), 'unknown': unknown, 'lines': lines}


def write_result(path, r):
    """A fragment's result file: origin and name, the bytes in hex, the unknown
    ranges (address:count, or '-'), then its instruction lines."""
    unknown = ','.join('%X:%d' % u for u in r['unknown']) or '-'
    write_if_changed(path, '%X %s\n%s\n%s\n' % (r['origin'], r['name'], r['data'], unknown) +
                     ''.join(line + '\n' for line in r['lines']))


def read_result(path):
    with open(path) as f:
        head, data, unknown, *lines = f.read().split('\n')
    origin, name = head.split(' ', 1)
    unknown = [] if unknown == '-' else [tuple(int(v, 16 if i == 0 else 10) for i, v in enumerate(u.split(':')))
                                           for u in unknown.split(',')]
    return {'name': name, 'origin': int(origin, 16), 'data': data, 'unknown': unknown, 'lines': lines[:-1]}


def known_runs(origin, length, unknown):
    """The address ranges [start, end) of a fragment's bytes outside its filler."""
    runs, a = [], origin
    for start, n in unknown:
        if start > a:
            runs.append((a, start))
        a = max(a, start + n)
    if origin + length > a:
        runs.append((a, origin + length))
    return runs


def merge(results, out):
    """Merges fragment results (in turn) into image.bin, known.bin and lines.txt."""
    image = bytearray(IMAGE_SIZE)
    known = bytearray(IMAGE_SIZE)
    owners = []  # (first offset, end offset, fragment name), consulted only on a disagreement
    problems = []
    lines = []
    for r in results:
        name, origin, data = r['name'], r['origin'], bytes.fromhex(r['data'])
        lines += r['lines']
        for start, end in known_runs(origin, len(data), r['unknown']):
            off, n = image_offset(start), end - start
            piece = data[start - origin:end - origin]
            if known.find(1, off, off + n) >= 0:
                for i in range(n):
                    o = off + i
                    if known[o] and image[o] != piece[i]:
                        first = next(f for lo, hi, f in owners if lo <= o < hi)
                        problems.append('%s and %s disagree on the byte at $%06X ($%02X against $%02X)' %
                                        (first, name, start + i, image[o], piece[i]))
                        piece = piece[:i] + bytes([image[o]]) + piece[i + 1:]
            image[off:off + n] = piece
            known[off:off + n] = b'\1' * n
            owners.append((off, off + n, name))
    if problems:
        return problems
    os.makedirs(out, exist_ok=True)
    write_if_changed(os.path.join(out, 'image.bin'), bytes(image))
    write_if_changed(os.path.join(out, 'known.bin'), bytes(known))
    write_if_changed(os.path.join(out, 'lines.txt'), '\n'.join(sorted(lines)) + '\n')
    print('fragments: %d files, %d instructions, %d known bytes' % (len(results), len(lines), known.count(1)))
    return []


def report(problems):
    for p in problems:
        for line in p.splitlines():
            print('fragment check: ' + line, file=sys.stderr)
    return 1 if problems else 0


def tool_set(prefix):
    return {t: prefix + t for t in ('as', 'ld', 'objcopy', 'nm')}


def main(argv):
    if len(argv) == 4 and argv[0] == 'assemble':
        prefix, path, result = argv[1:]
        work = os.path.dirname(os.path.abspath(result))
        os.makedirs(work, exist_ok=True)
        try:
            r = assemble_result(path, tool_set(prefix), work)
        except (ValueError, RuntimeError, OSError) as e:
            if os.path.exists(result):
                os.remove(result)
            return report([str(e)])
        write_result(result, r)
        return 0
    if len(argv) == 3 and argv[0] == 'merge':
        out, listing = argv[1:]
        with open(listing) as f:
            results = [read_result(path) for path in f.read().split('\n') if path]
        return report(merge(results, out))
    if len(argv) < 3 or argv[0] in ('assemble', 'merge'):
        print('usage: build_image.py assemble <tool prefix> <fragment.s> <result file>\n'
              '       build_image.py merge <output dir> <list file>\n'
              '       build_image.py <tool prefix> <output dir> <fragment dir or file>...', file=sys.stderr)
        return 2
    prefix, out = argv[0], argv[1]
    work = os.path.join(out, 'fragments')
    os.makedirs(work, exist_ok=True)
    paths = []
    for entry in argv[2:]:
        if os.path.isdir(entry):
            paths += sorted(os.path.join(entry, n) for n in os.listdir(entry) if n.endswith('.s'))
        elif entry:
            paths.append(entry)
    results, problems = [], []
    for path in paths:
        try:
            results.append(assemble_result(path, tool_set(prefix), work))
        except (ValueError, RuntimeError) as e:
            problems.append(str(e))
    return report(problems or merge(results, out))


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
