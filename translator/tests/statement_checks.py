#!/usr/bin/env python3
"""The statements check catches code that drifts from the statements, naming the
file:line, the address and the statement; and it runs paths with the kit's costs.

usage: statement_checks.py <build_image.py> <tool prefix> <dunvel_statements> <fragments dir> <scratch dir>

The mutations are made on copies of the game's own fragments; the statements
and manifest rows for them are held here, so that the test does not depend on
the quarters' statements files.
"""
import os
import shutil
import subprocess
import sys

BUILD, PREFIX, CHECK, FRAGMENTS, SCRATCH = sys.argv[1:6]

failures = []


def run(name, fragments, manifest, statements, expect=(), expect_ok=False):
    """fragments: list of (file name, text); expect: texts the output must hold."""
    d = os.path.join(SCRATCH, name.replace(' ', '_'))
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    paths = []
    for file_name, text in fragments:
        p = os.path.join(d, file_name)
        with open(p, 'w') as f:
            f.write(text)
        paths.append(p)
    r = subprocess.run([sys.executable, BUILD, PREFIX, d] + paths, capture_output=True, text=True)
    out = r.stdout + r.stderr
    if r.returncode == 0:
        m = os.path.join(d, 'file01_q1.txt')
        with open(m, 'w') as f:
            f.write(manifest)
        with open(os.path.join(d, 'file01_q1.statements'), 'w') as f:
            f.write(statements)
        r = subprocess.run([CHECK, '-v', d, os.path.join(d, 'summary.txt'), m], capture_output=True, text=True)
        out += r.stdout + r.stderr
    ok = r.returncode == 0
    missing = [e for e in expect if e not in out]
    if expect_ok != ok or missing:
        failures.append('%s: exit %d, expected %s%s\n%s' % (
            name, r.returncode, 'success' if expect_ok else 'failure',
            ''.join(' with "%s"' % e for e in missing), out))
    return out


# ---- the mutations, on copies of the game's fragments ---------------------------

def game_fragment(name):
    with open(os.path.join(FRAGMENTS, name)) as f:
        return name, f.read()


GAME = [game_fragment(n) for n in ('0049FA_blend_setup.s', '01A706_slot_b_switch.s',
                                   '01FC36_gauge_word_second_side.s', '026778_direction_code.s')]

GAME_ROWS = {
    '0049FA': 'routine_0049FA entries=0049FA stretch=0049FA-004A36 returns=004A36',
    '01A708': 'routine_01A708 entries=01A708 inside=01A708 stretch=01A708-01A718',
    '01FC36': 'routine_01FC36 entries=01FC36,01FC48 stretch=01FC36-01FC5E returns=01FC48',
    '026778': 'routine_026778 entries=026778,02677C stretch=026778-02678E exits=026778',
}

GAME_STATEMENTS = """\
# statements of the four routines, as in file01_q1.statements
routine_0049FA
  returns 004A36
  exits   -
  insn    0049FA ori.w #$4DF9, (a2)+
  insn    004A24 addq.l #3, a2
  insn    004A26 addq.l #3, a3
  call    004A32 0044EC return 004A36
  path    0049FA -> 0044EC insns=22 given a1=$100100 a2=$100200 a3=$100300 expect a0=$100001 a1=$100102 a2=$100205 a3=$100303
routine_01A708
  returns -
  exits   -
  decode  01A708 ori.b #$52, d0
routine_01FC36
  returns 01FC48
  exits   -
  insn    01FC36 cmp.w $370(a5), d3
  call    * 01FE12 return 01FC48
  path    01FC48 -> return insns=6 given d1=$FFFF expect mem.w[a5+$238]=$20 mem.w[a5+$438]=$20
  path    01FC48 -> return insns=4 given d1=0 mem.w[a5+$238]=$1234 mem.w[a5+$438]=$5678 expect mem.w[a5+$238]=$1234 mem.w[a5+$438]=$5678
routine_026778
  returns -
  exits   026778
  insn    026786 bmi.s $026778
  path    02677C -> 026778 insns=4 given a3=$100100 mem.w[a4+24]=1 mem.w[a3+24]=2 expect d1=4
"""


def mutate(fragment_name, old, new):
    out = []
    for name, text in GAME:
        if name == fragment_name:
            assert old in text, '%s no longer holds "%s"' % (name, old)
            text = text.replace(old, new)
        out.append((name, text))
    return out


def game_manifest(rows=None):
    rows = dict(GAME_ROWS, **(rows or {}))
    return 'quarter 1 1\n' + ''.join(rows[k] + '\n' for k in sorted(rows))


run('game statements met', GAME, game_manifest(), GAME_STATEMENTS, expect_ok=True,
    expect=['file01_q1: 4 of 4 routines; insn 5 decode 1 call 2 returns 4 exits 4 path 4 unmet 0'])
run('beq to $01FC52', mutate('01FC36_gauge_word_second_side.s', 'beq.s   $01FC58', 'beq.s   $01FC52'),
    game_manifest(), GAME_STATEMENTS,
    expect=['file01_q1.statements:20: $01FC48: path 01FC48 -> return insns=4 given d1=0',
            'the run gives 5 instructions; mem.w[a5+1080] is $20'])
run('addq.w at $004A24', mutate('0049FA_blend_setup.s', 'addq.l  #3, a2', 'addq.w  #3, a2'),
    game_manifest(), GAME_STATEMENTS,
    expect=['file01_q1.statements:6: $004A24: insn 004A24 addq.l #3, a2: the bytes decode as "addq.w  #3, a2"'])
run('loop head moved', mutate('026778_direction_code.s', 'bmi.s   $026778', 'bmi.s   $02677C'),
    game_manifest({'026778': 'routine_026778 entries=026778,02677C stretch=026778-02678E exits=02677C'}),
    GAME_STATEMENTS,
    expect=['file01_q1.statements:23: $026778: exits 026778: the manifest states $02677C',
            'file01_q1.statements:24: $026786: insn 026786 bmi.s $026778: the bytes decode as "bmi     $02677C"'])
run('inside decoding changed', mutate('01A706_slot_b_switch.s', 'jmp     $005152.l', 'jmp     $005162.l'),
    game_manifest(), GAME_STATEMENTS,
    expect=['file01_q1.statements:13: $01A708: decode 01A708 ori.b #$52, d0: the bytes decode as "ori.b   #$62, d0"'])

# ---- the kinds of statement on a small program -----------------------------------------

PROGRAM = [('001000.s', """\
        org     $001000
        moveq   #3, d0                  ; 001000
loop:
        addq.w  #1, d1                  ; 001002
        dbra    d0, loop                ; 001004
        jsr     $2000.w                 ; 001008
        rts                             ; 00100C
"""), ('002000.s', """\
        org     $002000
        lsl.w   d1, d0                  ; 002000
        movem.l d0-d3, -(a7)            ; 002002
        movem.l (a7)+, d0-d3            ; 002006
        divu.w  d2, d0                  ; 00200A
        tst.w   d0                      ; 00200C
        beq.s   $002012                 ; 00200E
        .word   $A000                   ; 002010 a line-A word
        rts                             ; 002012
        illegal                         ; 002014
""")]

ROWS = """\
quarter 1 1
routine_001000 entries=001000,001002 stretch=001000-00100E returns=00100C exits=001002
routine_002000 entries=002000 stretch=002000-002014
"""

BLOCK = """\
routine_002000
  returns -
  exits   -
"""


def program(statements, **kw):
    return run(kw.pop('name'), PROGRAM, ROWS, BLOCK + statements, **kw)


# Costs: LSL.W Dx,Dy 6+2n (n = Dx mod 64); MOVEM.L to -(An) 8+8n, (An)+ to registers
# 12+8n; MOVEQ and ADDQ.W to Dn 4; DBRA 10 taken, 14 when the counter runs out; JSR abs.W 18.
program("""\
  insn    002000 lsl.w d1, d0          # a comment after a statement
  insn    002002 movem.l *, -(a7)
  insn    002012 rts
  path    002000 -> return insns=6 cycles=6+0 given d2=1 d0=0
""", name='bad count', expect=['file01_q1.statements:7: $002000', 'bad count cycles=6+0'])
for shift in (0, 5, 63):
    program('  path    002000 -> 00200A insns=3 cycles=%d given d1=%d\n' % (6 + 2 * shift + 40 + 44, shift),
            name='shift count %d' % shift, expect_ok=True)
program('  path    002000 -> 00200A insns=3 cycles=96 given d1=0\n', name='cost not met',
        expect=['$002000: path 002000 -> 00200A insns=3 cycles=96 given d1=0: the run gives 90 cycles'])
program('  path    002000 -> return insns=7 given d1=0 d0=3 d2=4 expect d0=$30000 z=1\n', name='division',
        expect_ok=True)
program('  path    002000 -> vector 5 at 00200C insns=4 given d1=0 d2=0\n', name='division by zero',
        expect_ok=True)
program('  path    002000 -> vector 10 at 002010 insns=7 given d2=1 d0=1\n', name='line-A word', expect_ok=True)
program('  path    002000 -> return given d2=1 d0=1\n', name='an exception before the end',
        expect=['path 002000 -> return given d2=1 d0=1: the run raises vector 10 at $002010'])
program('  path    002000 -> return insns=7 given d2=1 d0=1 branch 00200E=taken\n', name='forced branch',
        expect_ok=True)
program('  path    002000 -> return given d2=1 d0=0 branch 002002=taken\n', name='forcing no branch',
        expect=['at $002002: no conditional branch there'])
program('  unmet   insn 002000 lsl.l d1, d0\n  unmet   path 002000 -> return insns=6 given d0=0 d2=1\n',
        name='unmet statements not met', expect_ok=True)
program('  unmet   insn 002000 lsl.w d1, d0\n', name='unmet statement met',
        expect=['$002000: unmet insn 002000 lsl.w d1, d0: listed as unmet, but the code meets it'])
program('  insn    002004 movem.l d0-d3, -(a7)\n', name='inside an instruction',
        expect=['$002004: insn 002004 movem.l d0-d3, -(a7): is no instruction boundary: it lies inside the '
                'instruction at $002002'])
program('  decode  002004 dc.w $F000\n  insn    002012 *\n', name='decodings and wildcards', expect_ok=True)
program('  insn    002014 illegal\n', name='the illegal word', expect_ok=True)
program('  insn    002010 illegal\n', name='a line-A word is not the illegal word',
        expect=['$002010: insn 002010 illegal: the bytes decode as "dc.w    $A000"'])
program("""\
routine_001000
  returns 00100C
  exits   001002
  call    001008 002000 return 00100C
  path    001000 -> 001002 insns=1 cycles=4
  path    001000 -> 002000 insns=10 cycles=82 expect d1=4 d0.w=$FFFF mem.l[a7-4]=$100C
  path    001002 -> 002000 insns=5 cycles=50 given d0=1 branch 001004=taken,not expect d1=2 d0.w=$FFFF
""", name='calls and loops', expect_ok=True)
program('  path    001002 -> 002000 given d0=5 branch 001004=taken,not\n', name='a DBcc that cannot fall through',
        expect=['at $001004: the DBcc cannot fall through: d0.w is not 0'])
program("""\
routine_001000
  returns 001008
  exits   -
  call    * 002000 return 00100C
""", name='returns and exits against the manifest',
    expect=['$001000: returns 001008: the manifest states $00100C', '$001000: exits -: the manifest states $001002'])
program('routine_003000\n  returns -\n', name='routine not in the manifest',
        expect=['routine_003000: routine_003000: no routine of that name in file01_q1.txt'])
program('routine_001000\n  exits   001002\n', name='block without returns',
        expect=["file01_q1.statements:4: $001000: routine_001000: the block has no 'returns' line"])
program('', name='coverage', expect_ok=True,
          expect=['file01_q1: 1 of 2 routines have statements',
                  'file01_q1: 1 of 2 routines; insn 0 decode 0 call 0 returns 1 exits 1 path 0 unmet 0'])
program('  path    002000 -> 00200A given mem.w[$FFFE]=1\n', name='memory outside RAM',
        expect=['cannot set $00FFFE: no RAM there'])
program('  path    002000 -> 00200A given mem.l[$180000]=$12345678 expect mem.l[$100000]=$12345678 mem.b[$900000]=$FF\n',
        name='RAM repeats, open bus reads $FF', expect_ok=True)
program('  path    002000 -> ... insns=3\n', name='path without an end',
        expect=["the end of a path is an address, 'return' or 'vector N at ADDRESS'"])

if failures:
    print('\n\n'.join(failures))
    sys.exit(1)
print('all statement checks behave')
