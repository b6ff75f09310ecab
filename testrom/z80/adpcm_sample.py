#!/usr/bin/env python3
"""Writes a sample ROM whose first 24 blocks of 256 bytes hold an ADPCM-A
tone burst (a decaying 660 Hz sine at the chip's 18,518 Hz ADPCM-A rate) and
whose rest is zero.

  adpcm_sample.py OUT SIZE
"""
import math
import sys

STEPS = [16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73, 80, 88, 97, 107, 118, 130,
         143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544, 598, 658, 724, 796,
         876, 963, 1060, 1166, 1282, 1411, 1552]
ADJUST = [-1, -1, -1, -1, 2, 5, 7, 9]
BLOCKS = 24
RATE = 8000000 / 432


def diff(step, nib):
    d = step >> 3
    if nib & 4:
        d += step
    if nib & 2:
        d += step >> 1
    if nib & 1:
        d += step >> 2
    return -d if nib & 8 else d


def encode(samples):
    """Greedy encoder: each nibble is the one that brings the decoder closest."""
    acc, index, out = 0, 0, []
    for want in samples:
        best = min(range(16), key=lambda n: abs(max(-2048, min(2047, acc + diff(STEPS[index], n))) - want))
        acc = max(-2048, min(2047, acc + diff(STEPS[index], best)))
        index = max(0, min(48, index + ADJUST[best & 7]))
        out.append(best)
    return bytes((out[i] << 4) | out[i + 1] for i in range(0, len(out), 2))


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 1
    count = BLOCKS * 256 * 2
    samples = [int(1500 * math.exp(-3.0 * i / count) * math.sin(2 * math.pi * 660 * i / RATE)) for i in range(count)]
    data = bytearray(encode(samples))
    size = int(argv[2], 0)
    data += bytes(size - len(data))
    with open(argv[1], "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
