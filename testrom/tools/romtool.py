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
Sizes accept decimal or 0x-prefixed hexadecimal. Exit status 1 on any error.
"""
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


def main(argv):
    commands = {"image": cmd_image, "fill": cmd_fill}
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
