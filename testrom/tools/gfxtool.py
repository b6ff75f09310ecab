#!/usr/bin/env python3
"""Graphics for the test ROM set: sprite tiles, fix-layer font and shrink table.

  gfxtool.py sprites FIRST SECOND SIZE   the first sprite-ROM pair (even and odd
                                          bytes of the sprite region), SIZE bytes each
  gfxtool.py fix OUT SIZE                 a fix-tile ROM: an 8x8 font at the ASCII codes
  gfxtool.py shrink OUT                   the 64 KB vertical shrink table

Sprite tiles (numbers as the 68000 program uses them):
  0        blank
  1        framed square
  2        arrow with a foot, different under every flip
  8..15    eight animation frames: a dot going round a ring
  16..31   a 64x64 emblem of coloured rings, column c row r at 16 + 4c + r

Fix tiles: tile n is the glyph of ASCII code n (space, digits, capitals and a
little punctuation), index 1 for the letter and index 2 for its shadow.
"""
import math
import sys

# ---- planar formats -------------------------------------------------------


def encode_sprite_tile(pixels):
    """16x16 colour indices (rows of 16) -> 128 bytes of the sprite region.

    Bytes 0x00-0x3F hold the right half (pixels 8-15), bytes 0x40-0x7F the
    left half, four bytes per row; pixel x of a half is bit x of each byte,
    the bytes carrying index bits 0, 2, 1, 3 in that order.
    """
    out = bytearray(128)
    for r in range(16):
        for px in range(16):
            c = pixels[r][px]
            base = (0x40 if px < 8 else 0) + 4 * r
            bit = 1 << (px & 7)
            if c & 1:
                out[base + 0] |= bit
            if c & 2:
                out[base + 2] |= bit
            if c & 4:
                out[base + 1] |= bit
            if c & 8:
                out[base + 3] |= bit
    return out


def encode_fix_tile(pixels):
    """8x8 colour indices -> 32 bytes: pixel pairs (0,1), (2,3), (4,5), (6,7)
    of row r in bytes 16+r, 24+r, r, 8+r, left pixel in the low nibble."""
    out = bytearray(32)
    for r in range(8):
        for pair, base in enumerate((16, 24, 0, 8)):
            out[base + r] = (pixels[r][2 * pair] & 15) | (pixels[r][2 * pair + 1] & 15) << 4
    return out


# ---- sprite pictures ------------------------------------------------------


def blank():
    return [[0] * 16 for _ in range(16)]


def framed_square():
    t = blank()
    for r in range(16):
        for c in range(16):
            t[r][c] = 1 if r in (0, 15) or c in (0, 15) else 2
    return t


def arrow():
    t = blank()
    for r in range(3, 5):           # shaft
        for c in range(1, 11):
            t[r][c] = 1
    for c in range(10, 15):         # head, pointing right
        half = 14 - c
        for r in range(4 - half - 1, 4 + half + 1):
            if 0 <= r < 16:
                t[r][c] = 2
    for r in range(10, 15):         # foot, bottom left
        for c in range(1, 5):
            t[r][c] = 3
    return t


def animation_frame(k):
    t = blank()
    for i in range(8):
        a = i * math.pi / 4
        cx = round(7.5 + 5 * math.cos(a))
        cy = round(7.5 - 5 * math.sin(a))
        for r in range(cy - 1, cy + 1):
            for c in range(cx - 1, cx + 1):
                t[r][c] = 2 if i == k else 1
    return t


def emblem_tile(col, row):
    t = blank()
    for r in range(16):
        for c in range(16):
            x = col * 16 + c - 31.5
            y = row * 16 + r - 31.5
            d = math.hypot(x, y)
            if d < 31.5:
                t[r][c] = 1 + int(d / 2.25) % 15
    return t


def sprite_tiles():
    tiles = {0: blank(), 1: framed_square(), 2: arrow()}
    for k in range(8):
        tiles[8 + k] = animation_frame(k)
    for col in range(4):
        for row in range(4):
            tiles[16 + 4 * col + row] = emblem_tile(col, row)
    return tiles


# ---- font -----------------------------------------------------------------

FONT = {
    'A': "01110 10001 10001 11111 10001 10001 10001",
    'B': "11110 10001 10001 11110 10001 10001 11110",
    'C': "01110 10001 10000 10000 10000 10001 01110",
    'D': "11110 10001 10001 10001 10001 10001 11110",
    'E': "11111 10000 10000 11110 10000 10000 11111",
    'F': "11111 10000 10000 11110 10000 10000 10000",
    'G': "01110 10001 10000 10111 10001 10001 01111",
    'H': "10001 10001 10001 11111 10001 10001 10001",
    'I': "01110 00100 00100 00100 00100 00100 01110",
    'J': "00111 00010 00010 00010 00010 10010 01100",
    'K': "10001 10010 10100 11000 10100 10010 10001",
    'L': "10000 10000 10000 10000 10000 10000 11111",
    'M': "10001 11011 10101 10101 10001 10001 10001",
    'N': "10001 10001 11001 10101 10011 10001 10001",
    'O': "01110 10001 10001 10001 10001 10001 01110",
    'P': "11110 10001 10001 11110 10000 10000 10000",
    'Q': "01110 10001 10001 10001 10101 10010 01101",
    'R': "11110 10001 10001 11110 10100 10010 10001",
    'S': "01111 10000 10000 01110 00001 00001 11110",
    'T': "11111 00100 00100 00100 00100 00100 00100",
    'U': "10001 10001 10001 10001 10001 10001 01110",
    'V': "10001 10001 10001 10001 10001 01010 00100",
    'W': "10001 10001 10001 10101 10101 10101 01010",
    'X': "10001 10001 01010 00100 01010 10001 10001",
    'Y': "10001 10001 10001 01010 00100 00100 00100",
    'Z': "11111 00001 00010 00100 01000 10000 11111",
    '0': "01110 10001 10011 10101 11001 10001 01110",
    '1': "00100 01100 00100 00100 00100 00100 01110",
    '2': "01110 10001 00001 00010 00100 01000 11111",
    '3': "11111 00010 00100 00010 00001 10001 01110",
    '4': "00010 00110 01010 10010 11111 00010 00010",
    '5': "11111 10000 11110 00001 00001 10001 01110",
    '6': "00110 01000 10000 11110 10001 10001 01110",
    '7': "11111 00001 00010 00100 01000 01000 01000",
    '8': "01110 10001 10001 01110 10001 10001 01110",
    '9': "01110 10001 10001 01111 00001 00010 01100",
    '-': "00000 00000 00000 11111 00000 00000 00000",
    ':': "00000 01100 01100 00000 01100 01100 00000",
    '.': "00000 00000 00000 00000 00000 01100 01100",
    '!': "00100 00100 00100 00100 00100 00000 00100",
    '/': "00001 00001 00010 00100 01000 10000 10000",
    '+': "00000 00100 00100 11111 00100 00100 00000",
    '=': "00000 00000 11111 00000 11111 00000 00000",
    '(': "00010 00100 01000 01000 01000 00100 00010",
    ')': "01000 00100 00010 00010 00010 00100 01000",
}


def glyph(ch):
    """8x8 tile: the 5x7 letter at columns 1-5, rows 0-6, shadow one down-right."""
    t = [[0] * 8 for _ in range(8)]
    rows = FONT[ch].split()
    for r, bits in enumerate(rows):
        for c, b in enumerate(bits):
            if b == '1':
                t[r][c + 1] = 1
    for r in range(7, -1, -1):
        for c in range(7, -1, -1):
            if t[r][c] == 0 and r > 0 and c > 0 and t[r - 1][c - 1] == 1:
                t[r][c] = 2
    return t


# ---- shrink table ---------------------------------------------------------


def shrink_table():
    """Entry v*256 + i: for line i of a sprite shrunk to v + 1 of 256 lines,
    the source line (tile in the high nibble, row in the low one); lines past
    the shrunk height keep the last source line."""
    out = bytearray(0x10000)
    for v in range(256):
        for i in range(256):
            out[v * 256 + i] = (i * 256) // (v + 1) if i <= v else 0xFF
    return out


# ---- commands -------------------------------------------------------------


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def cmd_sprites(first, second, size):
    region = bytearray(2 * size)
    for number, pixels in sprite_tiles().items():
        region[number * 128:number * 128 + 128] = encode_sprite_tile(pixels)
    write(first, bytes(region[0::2]))
    write(second, bytes(region[1::2]))


def cmd_fix(out, size):
    data = bytearray(size)
    for ch in FONT:
        n = ord(ch)
        data[n * 32:n * 32 + 32] = encode_fix_tile(glyph(ch))
    write(out, bytes(data))


def main(argv):
    if len(argv) == 5 and argv[1] == "sprites":
        cmd_sprites(argv[2], argv[3], int(argv[4], 0))
    elif len(argv) == 4 and argv[1] == "fix":
        cmd_fix(argv[2], int(argv[3], 0))
    elif len(argv) == 3 and argv[1] == "shrink":
        write(argv[2], bytes(shrink_table()))
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
