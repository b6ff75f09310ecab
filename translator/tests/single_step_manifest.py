#!/usr/bin/env python3
"""Writes a manifest with one routine per instruction of an address range, so
that every instruction's results and flags are compared on their own.

usage: single_step_manifest.py <lines.txt> <manifest> <first address> <end address>
"""
import sys

lines, out, lo, hi = sys.argv[1], sys.argv[2], int(sys.argv[3], 16), int(sys.argv[4], 16)
rows = ['# One routine per instruction (generated).', 'quarter 91 1']
with open(lines) as f:
    for line in f:
        parts = line.split()
        if len(parts) < 4 or parts[3] in ('.word', '.long'):
            continue
        address, length = int(parts[0], 16), int(parts[1])
        if lo <= address < hi:
            rows.append('routine_%06X entries=%06X stretch=%06X-%06X' % (address, address, address, address + length))
with open(out, 'w') as f:
    f.write('\n'.join(rows) + '\n')
