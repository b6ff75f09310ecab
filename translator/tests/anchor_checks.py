#!/usr/bin/env python3
"""The pipeline's checks refuse broken fragments and manifests with a clear message.

usage: anchor_checks.py <build_image.py> <tool prefix> <dunvel_translate> <scratch dir>
"""
import os
import shutil
import subprocess
import sys

BUILD, PREFIX, TRANSLATE, SCRATCH = sys.argv[1:5]

GOOD = """\
        org     $001000
        moveq   #3, d0                  ; 001000
loop:
        addq.w  #1, d1                  ; 001002
        dbra    d0, loop                ; 001004
        jsr     $2000.w                 ; 001008
        rts                             ; 00100C
"""

GOOD_ROW = 'routine_001000 entries=001000,001002 stretch=001000-00100E returns=00100C exits=001002'

failures = []


def run(name, fragments, manifest=None, expect=None, expect_ok=False):
    d = os.path.join(SCRATCH, name)
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    paths = []
    for i, text in enumerate(fragments):
        p = os.path.join(d, 'f%d.s' % i)
        with open(p, 'w') as f:
            f.write(text)
        paths.append(p)
    r = subprocess.run([sys.executable, BUILD, PREFIX, d] + paths, capture_output=True, text=True)
    out = r.stdout + r.stderr
    if r.returncode == 0 and manifest is not None:
        m = os.path.join(d, 'file01_q1.txt')
        with open(m, 'w') as f:
            f.write(manifest)
        r = subprocess.run([TRANSLATE, d, d, m], capture_output=True, text=True)
        out += r.stdout + r.stderr
    ok = r.returncode == 0
    if expect_ok != ok or (expect and expect not in out):
        failures.append('%s: exit %d, expected %s%s\n%s' % (name, r.returncode, 'success' if expect_ok else 'failure',
                                                            ' with "%s"' % expect if expect else '', out))


run('good', [GOOD], 'quarter 1 1 routines=2 fixed=3 banked=0 system=0\n' + GOOD_ROW + '\n',
    expect='file01_q1: 1 of 2 routines, entries 2 of 3 fixed', expect_ok=True)
run('bytes disagree', [GOOD, '        org     $001002\n        addq.w  #2, d1\n'],
    expect='disagree on the byte at $001002')
# a label as an absolute operand leaves a relocation: that fragment is linked at its address
run('label as an absolute operand', ['        org     $001000\n        .long   here                    ; 001000\n'
                                     'here:\n        rts                             ; 001004\n'],
    expect='fragments: 1 files, 2 instructions, 6 known bytes', expect_ok=True)
run('stated address', ['        org     $001000\n        nop                     ; 001000\n'
                       '        nop                     ; 001004\n'], expect='stated address $001004')
run('moveq rewrite', ['        org     $001000\n        move.l  #1, d0\n'], manifest='quarter 1 1\n',
    expect='written "move.l  #1, d0" (2 bytes) but assembled as "moveq')
run('zero displacement', ['        org     $001000\n        move.w  0(a0), d0\n'], manifest='quarter 1 1\n',
    expect='but assembled as "move.w  (a0), d0"')
run('absolute short', ['        org     $001000\n        jsr     $2000\n'], manifest='quarter 1 1\n',
    expect='assembled as')
run('entry inside an instruction', [GOOD],
    'quarter 1 1\nroutine_001000 entries=001000,001006 stretch=001000-00100E returns=00100C exits=001002\n',
    expect='entry $001006 is no instruction boundary')
run('wrong return', [GOOD],
    'quarter 1 1\nroutine_001000 entries=001000,001002 stretch=001000-00100E returns=00100A exits=001002\n',
    expect='stated return address $00100A follows no call')
run('missing exit', [GOOD],
    'quarter 1 1\nroutine_001000 entries=001000,001002 stretch=001000-00100E returns=00100C\n',
    expect='the loop at $001002 is not stated as an exit')
run('exit without an owner', [GOOD],
    'quarter 1 1\nroutine_001000 entries=001000 stretch=001000-00100E returns=00100C exits=001002\n',
    expect='exit $001002 is no entry of any routine')
run('exit held elsewhere', [GOOD],
    'quarter 1 1\nroutine_001000 entries=001000 stretch=001000-00100E returns=00100C exits=001002\n'
    'held-elsewhere 001002\n', expect='1 loop heads held by routines of quarters not yet written',
    expect_ok=True)
run('too many routines', [GOOD], 'quarter 1 1 routines=0 fixed=0 banked=0 system=0\n' + GOOD_ROW + '\n',
    expect='more than the 0 stated')
run('complete quarter, wrong entries', [GOOD],
    'quarter 1 1 routines=1 fixed=3 banked=0 system=0\n' + GOOD_ROW + '\n',
    expect='complete, but entries 2/0/0 where 3/0/0 are stated')
run('name after lowest entry', [GOOD],
    'quarter 1 1\nroutine_001002 entries=001000,001002 stretch=001000-00100E returns=00100C exits=001002\n',
    expect='should be named routine_001000')
run('rows out of address order', [GOOD, '        org     $000F00\n        rts                             ; 000F00\n'],
    'quarter 1 1\n' + GOOD_ROW + '\nroutine_000F00 entries=000F00 stretch=000F00-000F02\n',
    expect='file01_q1:3: routine_000F00 comes after routine_001000')
run('unknown code', ['        org     $001000\n        bra.s   $001010\n'],
    'quarter 1 1\nroutine_001000 entries=001000 stretch=001000-001020 filler\n',
    expect='the code at $001010 is not known')
run('unflagged filler', [GOOD],
    'quarter 1 1\nroutine_001000 entries=001000,001002 stretch=001000-001010 returns=00100C exits=001002\n',
    expect='file01_q1:2: routine_001000: 2 bytes of its stretch are not given by any fragment; flag it filler')
run('needless filler flag', [GOOD], 'quarter 1 1\n' + GOOD_ROW + ' filler\n',
    expect='file01_q1:2: routine_001000: flagged filler, but every byte of its stretch is known')

for f in failures:
    print(f)
print('%d failure(s)' % len(failures))
sys.exit(1 if failures else 0)
