#!/usr/bin/env python3
"""Packs the single-step test vectors into the compact files under testdata/.

usage: pack-test-vectors.py m68000 SOURCE-DIR OUT-DIR   (FAMILY.json.bin files)
       pack-test-vectors.py z80 SOURCE-DIR OUT-DIR      (OPCODE.jsonl.gz files)
       pack-test-vectors.py check-m68000 SOURCE-DIR PACKED-DIR
       pack-test-vectors.py check-z80 SOURCE-DIR PACKED-DIR

Every vector of every source file is kept, in the source order; nothing is
chosen at random, so packing the same sources twice gives the same bytes
(gzip without a name or a time stamp). The packed files hold everything the
sources hold; only the order of the final memory lists may change. The check
modes unpack the packed files and compare them with the sources.

Packed layout (gzip stream, integers little-endian; u24 is three bytes):

68000, one FAMILY.bin.gz per source file:
    file   := "M68V", u32 count, count x vector
    vector := u8 n, n bytes name,
              19 x u32 registers (d0-d7, a0-a6, usp, ssp, sr, pc), 2 x u16 prefetch,
              words                                                initial memory
              u32 mask, one u32 per set bit: the final registers that differ,
              2 x u16 final prefetch,
              ceil(n/8) bytes: bit k set when initial word k is in the final list unchanged,
              words                                                the other final words
              u16 total cycles, u8 t, t x transaction
    words  := u8 n, n x (u8 0 (the previous address + 2) or 1 followed by a u24 address, u16 word)
    transaction := u8 head, u16 cycles unless head bit 3 (then 4 cycles), and unless kind is 0:
                   u8 function code | upper strobe << 4 | lower strobe << 5, the address, the data
    head        := kind (bits 0-2) | 4 cycles << 3 | address form << 4 | data implied << 6 | odd << 7
    address form:  0 u24 address; 1 the previous transaction's address + 2; 2 its address - 2;
                   3 u8 k: word k of the initial memory list followed by the other final words,
                     plus 1 when the odd bit is set
    data:          u16, left out when data implied: a read (kind 2) of the initial memory word

Z80, one GROUP.bin.gz per opcode prefix group (the files of one group in name order):
    file   := "Z80V", u32 opcodes, opcodes x block
    block  := u8 n, n bytes opcode file name (without .jsonl.gz), u32 count, count x vector
    vector := u8 n, n bytes name, state, u32 mask, the final fields that differ (same sizes),
              u8 n, n x (u16 address, u8 byte)                     initial memory
              ceil(n/8) bytes kept-word bits as above, u8 m, m x (u16 address, u8 byte)
              u16 t-states, u8 p, p x (u16 port, u8 value, u8 'r' or 'w')
    state  := the fields of Z80_FIELDS below in that order, u16 or u8 as listed
"""
import glob
import gzip
import io
import json
import os
import struct
import sys

M68_MAGIC = b"M68V"
Z80_MAGIC = b"Z80V"
Z80_FIELDS = [("pc", 2), ("sp", 2), ("ix", 2), ("iy", 2), ("af_", 2), ("bc_", 2), ("de_", 2), ("hl_", 2),
              ("wz", 2), ("a", 1), ("b", 1), ("c", 1), ("d", 1), ("e", 1), ("f", 1), ("h", 1), ("l", 1),
              ("i", 1), ("r", 1), ("im", 1), ("ei", 1), ("p", 1), ("q", 1), ("iff1", 1), ("iff2", 1)]
Z80_GROUPS = ["unprefixed", "cb", "dd", "dd_cb", "ed", "fd", "fd_cb"]


def z80_group(name):
    for prefix in ("dd_cb", "fd_cb", "cb", "dd", "ed", "fd"):
        if name.startswith(prefix + "_"):
            return prefix
    return "unprefixed"


class Out:
    def __init__(self):
        self.b = io.BytesIO()

    def u8(self, v):
        assert 0 <= v < 1 << 8, v
        self.b.write(bytes([v]))

    def u16(self, v):
        assert 0 <= v < 1 << 16, v
        self.b.write(struct.pack("<H", v))

    def u24(self, v):
        assert 0 <= v < 1 << 24, v
        self.b.write(struct.pack("<I", v)[:3])

    def u32(self, v):
        self.b.write(struct.pack("<I", v))

    def text(self, s):
        data = s.encode()
        self.u8(len(data))
        self.b.write(data)

    def raw(self, data):
        self.b.write(data)


class In:
    def __init__(self, data):
        self.d = data
        self.p = 0

    def take(self, n):
        assert self.p + n <= len(self.d), "truncated"
        v = self.d[self.p:self.p + n]
        self.p += n
        return v

    def u8(self):
        return self.take(1)[0]

    def u16(self):
        return struct.unpack("<H", self.take(2))[0]

    def u24(self):
        return int.from_bytes(self.take(3), "little")

    def u32(self):
        return struct.unpack("<I", self.take(4))[0]

    def text(self):
        return self.take(self.u8()).decode()


def write_gzip(path, data):
    with open(path, "wb") as f:
        with gzip.GzipFile(filename="", mode="wb", fileobj=f, compresslevel=9, mtime=0) as z:
            z.write(data)


# ---- 68000: the source container (see the vectors' FORMAT.md) ----

def read_m68000_source(path):
    r = In(open(path, "rb").read())
    assert r.u32() == 0x1A3F5D71
    vectors = []
    for _ in range(r.u32()):
        start = r.p
        length = r.u32()
        assert r.u32() == 0xABC12367
        r.u32()
        assert r.u32() == 0x89ABCDEF
        name = r.take(r.u32()).decode()
        states = []
        for _ in range(2):
            r.u32()
            assert r.u32() == 0x01234567
            regs = [r.u32() for _ in range(19)]
            prefetch = [r.u32(), r.u32()]
            mem = [(r.u32(), r.u16()) for _ in range(r.u32())]
            states.append((regs, prefetch, mem))
        r.u32()
        assert r.u32() == 0x456789AB
        cycles = r.u32()
        trans = []
        for _ in range(r.u32()):
            kind = r.u8()
            c = r.u32()
            trans.append((kind, c) + ((r.u32(), r.u32(), r.u32(), r.u32(), r.u32()) if kind else ()))
        assert r.p == start + length
        vectors.append((name, states[0], states[1], cycles, trans))
    assert r.p == len(r.d)
    return vectors


def kept_bits(initial, final):
    """Bit k: initial entry k appears unchanged in the final list. Returns bytes, extras."""
    final_set = set(final)
    bits = bytearray((len(initial) + 7) // 8)
    for k, entry in enumerate(initial):
        if entry in final_set:
            bits[k // 8] |= 1 << (k % 8)
    extras = [e for e in final if e not in set(initial)]
    return bytes(bits), extras


def put_words(o, words):
    o.u8(len(words))
    prev = None
    for a, w in words:
        if prev is not None and a == prev + 2:
            o.u8(0)
        else:
            o.u8(1)
            o.u24(a)
        o.u16(w)
        prev = a


def get_words(r):
    words = []
    for _ in range(r.u8()):
        a = words[-1][0] + 2 if r.u8() == 0 else r.u24()
        words.append((a, r.u16()))
    return words


def pack_m68000(vectors):
    o = Out()
    o.raw(M68_MAGIC)
    o.u32(len(vectors))
    for name, (regs, pf, mem), (fregs, fpf, fmem), cycles, trans in vectors:
        o.text(name)
        for v in regs:
            o.u32(v)
        for v in pf:
            o.u16(v)
        put_words(o, mem)
        mask = sum(1 << i for i in range(19) if fregs[i] != regs[i])
        o.u32(mask)
        for i in range(19):
            if mask >> i & 1:
                o.u32(fregs[i])
        for v in fpf:
            o.u16(v)
        bits, extras = kept_bits(mem, fmem)
        o.raw(bits)
        put_words(o, extras)
        o.u16(cycles)
        o.u8(len(trans))
        words = [a for a, _ in mem] + [a for a, _ in extras]
        initial = dict(mem)
        prev = None
        for t in trans:
            kind, c = t[0], t[1]
            head = kind | (c == 4) << 3
            if not kind:
                o.u8(head)
                if c != 4:
                    o.u16(c)
                continue
            fc, addr, data, uds, lds = t[2:]
            assert kind < 8 and fc < 16 and uds in (0, 1) and lds in (0, 1)
            if prev is not None and addr == prev + 2:
                form, tail = 1, None
            elif prev is not None and addr == prev - 2:
                form, tail = 2, None
            elif addr & ~1 in words and words.index(addr & ~1) < 256:
                form, tail = 3, words.index(addr & ~1)
                head |= (addr & 1) << 7
            else:
                form, tail = 0, addr
            implied = kind == 2 and initial.get(addr) == data
            head |= form << 4 | implied << 6
            o.u8(head)
            if c != 4:
                o.u16(c)
            o.u8(fc | uds << 4 | lds << 5)
            if form == 0:
                o.u24(tail)
            elif form == 3:
                o.u8(tail)
            if not implied:
                o.u16(data)
            prev = addr
    return o.b.getvalue()


def unpack_m68000(data):
    r = In(data)
    assert r.take(4) == M68_MAGIC
    vectors = []
    for _ in range(r.u32()):
        name = r.text()
        regs = [r.u32() for _ in range(19)]
        pf = [r.u16(), r.u16()]
        mem = get_words(r)
        mask = r.u32()
        fregs = [r.u32() if mask >> i & 1 else regs[i] for i in range(19)]
        fpf = [r.u16(), r.u16()]
        bits = r.take((len(mem) + 7) // 8)
        fmem = [e for k, e in enumerate(mem) if bits[k // 8] >> (k % 8) & 1]
        fmem_extra = get_words(r)
        fmem += fmem_extra
        cycles = r.u16()
        trans = []
        words = [a for a, _ in mem + fmem_extra]
        initial = dict(mem)
        prev = None
        for _ in range(r.u8()):
            head = r.u8()
            kind = head & 7
            c = 4 if head & 8 else r.u16()
            if not kind:
                trans.append((kind, c))
                continue
            b = r.u8()
            form = head >> 4 & 3
            if form == 0:
                addr = r.u24()
            elif form == 3:
                addr = words[r.u8()] | head >> 7
            else:
                addr = prev + 2 if form == 1 else prev - 2
            word = initial[addr] if head & 0x40 else r.u16()
            trans.append((kind, c, b & 15, addr, word, b >> 4 & 1, b >> 5 & 1))
            prev = addr
        vectors.append((name, (regs, pf, mem), (fregs, fpf, fmem), cycles, trans))
    assert r.p == len(data)
    return vectors


def same_m68000(a, b):
    (na, ia, fa, ca, ta), (nb, ib, fb, cb, tb) = a, b
    return (na == nb and ia == ib and ca == cb and ta == tb and fa[0] == fb[0] and fa[1] == fb[1]
            and sorted(fa[2]) == sorted(fb[2]))


# ---- Z80: gzip-compressed JSON lines ----

def read_z80_source(path):
    vectors = []
    with gzip.open(path, "rt") as f:
        for line in f:
            v = json.loads(line)
            assert set(v) <= {"name", "initial", "final", "tstates", "ports"}, set(v)
            for s in (v["initial"], v["final"]):
                assert set(s) == {k for k, _ in Z80_FIELDS} | {"ram"}, set(s)
            vectors.append(v)
    return vectors


def z80_vector_tuple(v):
    return (v["name"], v["initial"], [tuple(e) for e in v["initial"]["ram"]], v["final"],
            sorted(tuple(e) for e in v["final"]["ram"]), v["tstates"], [tuple(p) for p in v.get("ports", [])])


def pack_z80(blocks):
    o = Out()
    o.raw(Z80_MAGIC)
    o.u32(len(blocks))
    for file_name, vectors in blocks:
        o.text(file_name)
        o.u32(len(vectors))
        for v in vectors:
            init, fin = v["initial"], v["final"]
            o.text(v["name"])
            for key, size in Z80_FIELDS:
                (o.u16 if size == 2 else o.u8)(init[key])
            mask = sum(1 << i for i, (key, _) in enumerate(Z80_FIELDS) if fin[key] != init[key])
            o.u32(mask)
            for i, (key, size) in enumerate(Z80_FIELDS):
                if mask >> i & 1:
                    (o.u16 if size == 2 else o.u8)(fin[key])
            mem = [tuple(e) for e in init["ram"]]
            o.u8(len(mem))
            for a, b in mem:
                o.u16(a)
                o.u8(b)
            bits, extras = kept_bits(mem, [tuple(e) for e in fin["ram"]])
            o.raw(bits)
            o.u8(len(extras))
            for a, b in extras:
                o.u16(a)
                o.u8(b)
            o.u16(v["tstates"])
            ports = v.get("ports", [])
            o.u8(len(ports))
            for port, value, direction in ports:
                o.u16(port)
                o.u8(value)
                o.u8(ord(direction))
    return o.b.getvalue()


def unpack_z80(data):
    r = In(data)
    assert r.take(4) == Z80_MAGIC
    blocks = []
    for _ in range(r.u32()):
        file_name = r.text()
        vectors = []
        for _ in range(r.u32()):
            name = r.text()
            init = {key: (r.u16() if size == 2 else r.u8()) for key, size in Z80_FIELDS}
            mask = r.u32()
            fin = {key: ((r.u16() if size == 2 else r.u8()) if mask >> i & 1 else init[key])
                   for i, (key, size) in enumerate(Z80_FIELDS)}
            mem = [(r.u16(), r.u8()) for _ in range(r.u8())]
            bits = r.take((len(mem) + 7) // 8)
            fmem = [e for k, e in enumerate(mem) if bits[k // 8] >> (k % 8) & 1]
            fmem += [(r.u16(), r.u8()) for _ in range(r.u8())]
            tstates = r.u16()
            ports = [(r.u16(), r.u8(), chr(r.u8())) for _ in range(r.u8())]
            vectors.append((name, init, mem, fin, sorted(fmem), tstates, ports))
        blocks.append((file_name, vectors))
    assert r.p == len(data)
    return blocks


def strip_ram(state):
    return {k: v for k, v in state.items() if k != "ram"}


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    mode, src, out = argv[1:]
    if mode in ("m68000", "check-m68000"):
        sources = sorted(glob.glob(os.path.join(src, "*.json.bin")))
        assert sources, "no source files"
        for path in sources:
            family = os.path.basename(path)[:-len(".json.bin")]
            vectors = read_m68000_source(path)
            packed = os.path.join(out, family + ".bin.gz")
            if mode == "m68000":
                write_gzip(packed, pack_m68000(vectors))
            else:
                back = unpack_m68000(gzip.open(packed).read())
                assert len(back) == len(vectors) and all(map(same_m68000, vectors, back)), family
        print(f"{mode}: {len(sources)} files")
    elif mode in ("z80", "check-z80"):
        sources = sorted(glob.glob(os.path.join(src, "*.jsonl.gz")))
        assert sources, "no source files"
        groups = {g: [] for g in Z80_GROUPS}
        for path in sources:
            name = os.path.basename(path)[:-len(".jsonl.gz")]
            groups[z80_group(name)].append((name, read_z80_source(path)))
        for group, blocks in groups.items():
            packed = os.path.join(out, group + ".bin.gz")
            if mode == "z80":
                write_gzip(packed, pack_z80(blocks))
                continue
            back = unpack_z80(gzip.open(packed).read())
            assert [b[0] for b in back] == [b[0] for b in blocks], group
            for (_, vectors), (_, got) in zip(blocks, back):
                assert len(got) == len(vectors)
                for v, g in zip(vectors, got):
                    w = z80_vector_tuple(v)
                    assert g[0] == w[0] and g[1] == strip_ram(w[1]) and g[2] == w[2], v["name"]
                    assert g[3] == strip_ram(w[3]) and g[4] == w[4] and g[5] == w[5] and g[6] == w[6], v["name"]
        print(f"{mode}: {len(sources)} opcode files in {len(groups)} groups")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
