#!/usr/bin/env python3
"""Decodes an 8-bit RGB PNG without filters and compares its pixels with a raw RGB file.

usage: png_check.py FILE.png EXPECTED.rgb WIDTH HEIGHT
Checks the signature, every chunk's CRC, the header fields, the zlib stream (its
Adler-32 included, through zlib.decompress) and the pixel bytes. Exit status 0 on success.
"""
import struct
import sys
import zlib


def fail(msg):
    print("png_check: " + msg)
    sys.exit(1)


def main():
    path, expected_path, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("bad signature")
    pos, chunks = 8, []
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        ctype = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(ctype + body) != crc:
            fail("bad CRC in " + ctype.decode())
        chunks.append((ctype, body))
        pos += 12 + length
    if pos != len(data):
        fail("trailing bytes")
    types = [c[0] for c in chunks]
    if types != [b"IHDR", b"IDAT", b"IEND"]:
        fail("unexpected chunks %r" % types)
    w, h, depth, colour, comp, filt, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    if (w, h, depth, colour, comp, filt, interlace) != (width, height, 8, 2, 0, 0, 0):
        fail("bad header %r" % ((w, h, depth, colour, comp, filt, interlace),))
    raw = zlib.decompress(chunks[1][1])
    stride = 3 * w + 1
    if len(raw) != stride * h:
        fail("bad image data size")
    pixels = bytearray()
    for y in range(h):
        if raw[y * stride] != 0:
            fail("unexpected filter type")
        pixels += raw[y * stride + 1:(y + 1) * stride]
    if bytes(pixels) != open(expected_path, "rb").read():
        fail("pixels differ")
    print("png_check: ok")


main()
