#!/usr/bin/env python3
"""The merge of the reconstructed image into the test ROM files
(romtool.py merge): known bytes land at their addresses, byte-swapped with the
rest of the file; the set's own bytes stay; an own byte on a known byte or on
an entry address fails the build with the address named.

usage: romtool_test.py ROMTOOL M68K_AS M68K_LD
"""
import os
import shutil
import subprocess
import sys
import tempfile

IMAGE_SIZE = 0x220000
# image.bin offsets of the three parts
PART = {0x000000: 0, 0x200000: 0x100000, 0xC00000: 0x200000}

failures = []


def check(cond, msg):
    if not cond:
        failures.append(msg)
        print("FAIL: " + msg)


def fake_image(folder, known_bytes, entries):
    """image.bin/known.bin with known_bytes {address: value}, entry_table.cpp with entries."""
    image, known = bytearray(IMAGE_SIZE), bytearray(IMAGE_SIZE)
    for address, value in known_bytes.items():
        base = max(b for b in PART if b <= address)
        image[PART[base] + address - base] = value
        known[PART[base] + address - base] = 1
    open(os.path.join(folder, "image.bin"), "wb").write(image)
    open(os.path.join(folder, "known.bin"), "wb").write(known)
    with open(os.path.join(folder, "entry_table.cpp"), "w") as f:
        f.write("const entry_point entry_table[%d] = {\n" % len(entries))
        for a in entries:
            f.write("    {0x%06Xu, routine_%06X},\n" % (a, a))
        f.write("};\n")


def program(tmp, name, vectors_at, code_at, code):
    """A linked 68000 program: one vector long at vectors_at, the bytes code at code_at."""
    src, obj, elf = (os.path.join(tmp, name + ext) for ext in (".s", ".o", ".elf"))
    with open(src, "w") as f:
        f.write('        .section .vectors,"a"\n        .long 0x11223344\n        .text\n')
        f.write("        .byte %s\n" % ", ".join("0x%02X" % b for b in code))
    subprocess.run([AS, "-m68000", "-o", obj, src], check=True)
    subprocess.run([LD, "--section-start=.vectors=0x%X" % vectors_at, "-Ttext=0x%X" % code_at,
                    "-e", "0x%X" % code_at, "-o", elf, obj], check=True)
    return elf


def merge(tmp, source, base, size):
    out = os.path.join(tmp, "out.rom")
    if os.path.exists(out):
        os.remove(out)
    p = subprocess.run([sys.executable, ROMTOOL, "merge", out, "0x%X" % size, "0x%X" % base, source, tmp, "--swap"],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    data = open(out, "rb").read() if os.path.exists(out) else None
    return p.returncode, p.stdout.decode(), data


def byte_at(data, offset):
    """The 68000's byte at a file offset of a byte-swapped file."""
    return data[offset ^ 1]


def main():
    tmp = tempfile.mkdtemp(prefix="romtool-test-")
    try:
        cases(tmp)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return 1 if failures else 0


def cases(tmp):
    # known: a routine's bytes at $000100-$000103, one banked byte, one system byte;
    # entries: $000100, and $000300, which has no known byte of its own here
    fake_image(tmp, {0x100: 0x4E, 0x101: 0x71, 0x102: 0x4E, 0x103: 0x75, 0x200011: 0xAB, 0xC00201: 0xCD},
               [0x000100, 0x000300, 0xC00200])

    # Clear of the image: both sides land, swapped as the loader expects.
    rc, out, data = merge(tmp, program(tmp, "clear", 0, 0x1000, [0x12, 0x34, 0x00, 0x56]), 0, 0x100000)
    if check(rc == 0 and data is not None and len(data) == 0x100000, "clear merge: %d %s" % (rc, out)):
        check([byte_at(data, a) for a in range(4)] == [0x11, 0x22, 0x33, 0x44], "vectors")
        check([byte_at(data, 0x1000 + i) for i in range(4)] == [0x12, 0x34, 0x00, 0x56], "own code")
        check([byte_at(data, 0x100 + i) for i in range(4)] == [0x4E, 0x71, 0x4E, 0x75], "known bytes")
        check(data.count(0) == len(data) - 4 - 3 - 4, "bytes beyond the own and known ones are zero")

    rc, out, data = merge(tmp, program(tmp, "system", 0xC00000, 0xC1C000, [0x60, 0xFE]), 0xC00000, 0x20000)
    check(rc == 0 and data is not None and byte_at(data, 0x201) == 0xCD and byte_at(data, 0x1C000) == 0x60,
          "system ROM merge: %d %s" % (rc, out))

    rc, out, data = merge(tmp, "pages", 0x200000, 0x200000)
    if check(rc == 0 and data is not None, "banked merge: %d %s" % (rc, out)):
        check(bytes(byte_at(data, a) for a in range(4)) == b"BK\x00\x00", "bank 0 page marker")
        check(bytes(byte_at(data, 0x100000 + a) for a in range(4)) == b"BK\x01\x00", "bank 1 page marker")
        check(byte_at(data, 0x11) == 0xAB, "banked known byte in bank 0")

    # Overlaps fail and name the addresses; no file is left behind.
    fake_image(tmp, {0x100: 0x4E, 0x101: 0x71, 0x210002: 0x01}, [0x000100, 0x000300])
    for name, source, base, size, text in (
            ("code on known bytes", program(tmp, "on_known", 0, 0x0FE, [1, 2, 3]), 0, 0x100000,
             "overlap known bytes of the image at $000100"),
            ("vectors on known bytes", program(tmp, "vectors_on_known", 0x100, 0x1000, [1]), 0, 0x100000,
             "overlap known bytes of the image at $000100-$000101"),
            ("code on an entry", program(tmp, "on_entry", 0, 0x2F0, [0] * 0x11), 0, 0x100000,
             "lie on entry addresses $000300"),
            ("code on an entry's second byte", program(tmp, "on_entry2", 0, 0x301, [0]), 0, 0x100000,
             "lie on entry addresses $000300"),
            ("page marker on a known byte", "pages", 0x200000, 0x200000,
             "overlap known bytes of the image at $210002")):
        rc, out, data = merge(tmp, source, base, size)
        check(rc == 1 and text in out and data is None, "%s: status %d, %r" % (name, rc, out))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__)
        sys.exit(2)
    ROMTOOL, AS, LD = sys.argv[1:4]
    sys.exit(main())
