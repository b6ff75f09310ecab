#!/usr/bin/env python3
"""Assembles the reconstructed 68000 fragments into one partial ROM image.

Each fragment (*.s) holds one 'org $XXXXXX' line and then instructions in the
disassembler's house syntax (Motorola order, lower-case registers, '$' hex,
absolute operands with an explicit '.w' or '.l', branch targets as absolute
addresses with an explicit '.s' or '.w' on Bcc, BRA and BSR), one per line,
each optionally followed by '; XXXXXX' stating its address. 'filler N' stands
for N bytes that the code skips and whose value is unknown; '.word' and
'.long' give raw data or pinned encodings.

The fragment is turned into GNU assembler input, assembled and linked at its
address with the GNU m68k tools, and its bytes are merged into the image.

Outputs (in the output directory):
  image.bin  the fixed program ROM ($000000-$0FFFFF), the banked window
             ($200000-$2FFFFF) and the system ROM ($C00000-$C1FFFF), in turn
  known.bin  one byte per image byte: 1 where a fragment gives the byte
  lines.txt  one line per assembled instruction: address, length, source
             position and the instruction text as written
Exit status 1, with a message per problem, when a fragment does not assemble,
a stated address does not match, or two fragments disagree on a byte.
"""
import os
import re
import subprocess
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


def run(cmd):
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError('%s failed:\n%s%s' % (cmd[0], r.stdout, r.stderr))
    return r.stdout


def assemble(path, tools, work):
    origin, src, items, fillers, names = parse_fragment(path)
    stem = os.path.join(work, os.path.basename(path)[:-2])
    with open(stem + '.gas.s', 'w') as f:
        f.write(src)
    run([tools['as'], '-m68000', '--register-prefix-optional', '-o', stem + '.o', stem + '.gas.s'])
    # The assembler aligns .text to 4 bytes; the linker would then pad a fragment
    # that starts at an address of the form 4n + 2 with a NOP and shift its code.
    run([tools['objcopy'], '--set-section-alignment', '.text=2', stem + '.o'])
    run([tools['ld'], '-Ttext=0x%X' % origin, '-e', '0x%X' % origin, '-o', stem + '.elf', stem + '.o'])
    run([tools['objcopy'], '-O', 'binary', '-j', '.text', stem + '.elf', stem + '.bin'])
    with open(stem + '.bin', 'rb') as f:
        data = f.read()
    symbols = {}
    for line in run([tools['nm'], stem + '.elf']).splitlines():
        parts = line.split()
        if len(parts) == 3 and (parts[2].startswith('__L') or parts[2] in names):
            symbols[parts[2]] = int(parts[0], 16)
    return origin, data, items, fillers, symbols, names


def main():
    if len(sys.argv) < 4:
        print('usage: build_image.py <tool prefix> <output dir> <fragment dir or file>...', file=sys.stderr)
        return 2
    prefix, out = sys.argv[1], sys.argv[2]
    tools = {t: prefix + t for t in ('as', 'ld', 'objcopy', 'nm')}
    work = os.path.join(out, 'fragments')
    os.makedirs(work, exist_ok=True)
    paths = []
    for entry in sys.argv[3:]:
        if os.path.isdir(entry):
            paths += sorted(os.path.join(entry, n) for n in os.listdir(entry) if n.endswith('.s'))
        elif entry:
            paths.append(entry)
    image = bytearray(IMAGE_SIZE)
    known = bytearray(IMAGE_SIZE)
    owner = {}
    problems = []
    lines = []
    for path in paths:
        name = os.path.basename(path)
        try:
            origin, data, items, fillers, symbols, names = assemble(path, tools, work)
        except (ValueError, RuntimeError) as e:
            problems.append(str(e))
            continue
        unknown = set()
        for label, n in fillers:
            a = symbols[label]
            unknown.update(range(a, a + n))
        addrs = [symbols[label] for label, _, _, _ in items] + [origin + len(data)]
        for i, (label, number, text, stated) in enumerate(items):
            a = addrs[i]
            if stated is not None and stated != a:
                problems.append('%s:%d: stated address $%06X, assembled at $%06X' % (name, number, stated, a))
            if text is not None:
                # labels are shown as the addresses they stand for
                for n in names:
                    text = re.sub(r'(?<![A-Za-z0-9_])%s(?![A-Za-z0-9_])' % n, '$%06X' % symbols[n], text)
                lines.append('%06X %d %s:%d %s' % (a, addrs[i + 1] - a, name, number, text))
        for i, byte in enumerate(data):
            a = origin + i
            if a in unknown:
                continue
            off = image_offset(a)
            if off is None:
                problems.append('%s: byte at $%06X lies outside the ROM regions' % (name, a))
                break
            if known[off] and image[off] != byte:
                problems.append('%s and %s disagree on the byte at $%06X ($%02X against $%02X)' %
                                (owner[off], name, a, image[off], byte))
                continue
            image[off] = byte
            known[off] = 1
            owner[off] = name
    for p in problems:
        print('fragment check: ' + p, file=sys.stderr)
    if problems:
        return 1
    with open(os.path.join(out, 'image.bin'), 'wb') as f:
        f.write(image)
    with open(os.path.join(out, 'known.bin'), 'wb') as f:
        f.write(known)
    with open(os.path.join(out, 'lines.txt'), 'w') as f:
        f.write('\n'.join(sorted(lines)) + '\n')
    print('fragments: %d files, %d instructions, %d known bytes' % (len(paths), len(lines), sum(known)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
