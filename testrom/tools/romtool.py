#!/usr/bin/env python3
"""Builds the test ROM files from assembled images and generated filler.

  romtool.py image IN OUT SIZE [--swap] [--pad BYTE]
      Pads the raw image IN to SIZE bytes and writes OUT; with --swap the two
      bytes of every 16-bit word are exchanged (the program and system ROM
      files hold their words byte-swapped; the loader swaps them back).
  romtool.py fill OUT SIZE PATTERN [--swap]
      Writes SIZE bytes of generated filler:
        zero   all 0x00
        ff     all 0xFF
        pages  every 64 KB page starts with "BK", the 1 MB bank number and
               the page number within that bank (as the 68000 reads it), the
               rest is zero
        ramp   byte i is i & 0xFF
  romtool.py merge OUT SIZE ADDRESS SOURCE IMAGE_DIR [--swap]
      Writes a ROM file of SIZE bytes whose first byte is the 68000 address
      ADDRESS, carrying the reconstructed program's bytes (IMAGE_DIR/image.bin
      where IMAGE_DIR/known.bin marks them) and the set's own bytes: SOURCE is
      a linked 68000 program (ELF; its loaded sections are the set's own bytes,
      each at its address) or "pages" (the page-marker filler, whose markers
      are the set's own bytes). Fails, naming the addresses, when any byte of
      the set's own lies on a known byte of the image or on an entry address
      of IMAGE_DIR/entry_table.cpp. ADDRESS selects the image part: $000000
      the fixed program ROM, $200000 the banked window (the file's first 1 MB
      is bank 0), $C00000 the system ROM.
Sizes and addresses accept decimal or 0x-prefixed hexadecimal. Exit status 1
on any error.
"""
import re
import struct
import sys


def parse_size(text):
    return int(text, 0)


def swap_words(data):
    out = bytearray(data)
    out[0:len(out) & ~1:2], out[1:len(out) & ~1:2] = data[1:len(data) & ~1:2], data[0:len(data) & ~1:2]
    return out


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def cmd_image(args):
    if len(args) < 3:
        raise ValueError("image needs IN OUT SIZE")
    src, dst, size = args[0], args[1], parse_size(args[2])
    swap = "--swap" in args[3:]
    pad = 0
    if "--pad" in args[3:]:
        pad = parse_size(args[args.index("--pad") + 1])
    with open(src, "rb") as f:
        data = bytearray(f.read())
    if len(data) > size:
        raise ValueError(f"{src} is {len(data):#x} bytes, more than {size:#x}")
    data += bytes([pad]) * (size - len(data))
    write(dst, swap_words(data) if swap else data)


def cmd_fill(args):
    if len(args) < 3:
        raise ValueError("fill needs OUT SIZE PATTERN")
    dst, size, pattern = args[0], parse_size(args[1]), args[2]
    swap = "--swap" in args[3:]
    if pattern == "zero":
        data = bytearray(size)
    elif pattern == "ff":
        data = bytearray(b"\xff") * size
    elif pattern == "ramp":
        data = bytearray(bytes(range(256)) * (size // 256 + 1))[:size]
    elif pattern == "pages":
        data = bytearray(size)
        for page in range(size // 0x10000):
            at = page * 0x10000
            data[at:at + 4] = b"BK" + bytes([page >> 4 & 0xFF, page & 0x0F])
    else:
        raise ValueError(f"unknown pattern {pattern}")
    write(dst, swap_words(data) if swap else data)


# The partial image of the translation pipeline: (68000 address, length) of its
# parts in the order image.bin holds them.
IMAGE_PARTS = ((0x000000, 0x100000), (0x200000, 0x100000), (0xC00000, 0x20000))


def elf_sections(path):
    """(address, bytes) of every loaded section with contents of a 32-bit
    big-endian ELF file."""
    with open(path, "rb") as f:
        elf = f.read()
    if elf[:4] != b"\x7fELF" or elf[4] != 1 or elf[5] != 2:
        raise ValueError(f"{path} is not a 32-bit big-endian ELF file")
    shoff, = struct.unpack_from(">I", elf, 32)
    shentsize, shnum = struct.unpack_from(">HH", elf, 46)
    sections = []
    for i in range(shnum):
        _, kind, flags, addr, offset, size = struct.unpack_from(">IIIIII", elf, shoff + i * shentsize)
        if kind == 1 and flags & 2 and size:  # PROGBITS, ALLOC
            sections.append((addr, elf[offset:offset + size]))
    return sections


def entry_addresses(path):
    with open(path) as f:
        return [int(m, 16) for m in re.findall(r"\{0x([0-9A-Fa-f]+)u?,", f.read())]


def ranges_text(addresses):
    """Addresses as "$XXXXXX-$XXXXXX" runs, at most eight of them."""
    runs = []
    for a in sorted(addresses):
        if runs and runs[-1][1] == a - 1:
            runs[-1][1] = a
        else:
            runs.append([a, a])
    text = ", ".join(f"${a:06X}" if a == b else f"${a:06X}-${b:06X}" for a, b in runs[:8])
    return text + (" ..." if len(runs) > 8 else "")


def cmd_merge(args):
    if len(args) < 5:
        raise ValueError("merge needs OUT SIZE ADDRESS SOURCE IMAGE_DIR")
    dst, size, base, source, image_dir = args[0], parse_size(args[1]), parse_size(args[2]), args[3], args[4]
    swap = "--swap" in args[5:]
    data = bytearray(size)
    own = bytearray(size)  # 1 where the set's own bytes lie
    if source == "pages":
        for page in range(size // 0x10000):
            at = page * 0x10000
            data[at:at + 4] = b"BK" + bytes([page >> 4 & 0xFF, page & 0x0F])
            own[at:at + 4] = b"\x01" * 4
    else:
        for addr, body in elf_sections(source):
            at = addr - base
            if at < 0 or at + len(body) > size:
                raise ValueError(f"{source}: section at ${addr:06X} lies outside ${base:06X}-${base + size - 1:06X}")
            data[at:at + len(body)] = body
            own[at:at + len(body)] = b"\x01" * len(body)

    offset = 0
    for part_base, part_size in IMAGE_PARTS:
        if part_base == base:
            break
        offset += part_size
    else:
        raise ValueError(f"${base:06X} is not the start of a part of the image")
    with open(f"{image_dir}/image.bin", "rb") as f:
        image = f.read()[offset:offset + part_size]
    with open(f"{image_dir}/known.bin", "rb") as f:
        known = f.read()[offset:offset + part_size]
    if len(image) != part_size or len(known) != part_size:
        raise ValueError(f"{image_dir}: image.bin or known.bin is shorter than its parts")
    span = min(size, part_size)
    known_runs = [m.span() for m in re.finditer(rb"[^\x00]+", known[:span])]

    clash = [base + i for a, b in known_runs for i in range(a, b) if own[i]]
    if clash:
        raise ValueError(f"{dst}: the test set's own bytes overlap known bytes of the image at {ranges_text(clash)}")
    entries = [a for a in entry_addresses(f"{image_dir}/entry_table.cpp") if base <= a < base + span]
    clash = [a for a in entries if own[a - base] or own[min(a - base + 1, size - 1)]]
    if clash:
        raise ValueError(f"{dst}: the test set's own bytes lie on entry addresses {ranges_text(clash)}")

    for a, b in known_runs:
        data[a:b] = image[a:b]
    write(dst, swap_words(data) if swap else data)


def main(argv):
    commands = {"image": cmd_image, "fill": cmd_fill, "merge": cmd_merge}
    if len(argv) < 2 or argv[1] not in commands:
        sys.stderr.write(__doc__)
        return 1
    try:
        commands[argv[1]](argv[2:])
    except (OSError, ValueError) as e:
        sys.stderr.write(f"romtool: {e}\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
