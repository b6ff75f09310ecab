; data read as code: the bytes of $2C2FD6-$2C3052 again, $41EC higher: records stepping D3 or
; D1 down by 2 with odd branches, ANDs and long reads below A0 with sign branches and loops, rotates of D0 through X, ORs into
; D2.b and D0 divided by its own low word, then a word branch to an odd address
        org     $2C71C2
        move.b  d1, d4                 ; 2C71C2
        subq.b  #2, d3                 ; 2C71C4
        bge.s   $2C71D5                ; 2C71C6
        asr.l   #8, d0                 ; 2C71C8
        subq.b  #2, d1                 ; 2C71CA
        blt.s   $2C71C0                ; 2C71CC
        move.b  d1, d4                 ; 2C71CE
        roxr.l  d0, d0                 ; 2C71D0
        ori.b   #$D4, d2               ; 2C71D2
        move.b  d1, d4                 ; 2C71D6
        subq.b  #2, d3                 ; 2C71D8
        and.w   -(a0), d0              ; 2C71DA
        move.b  d6, d4                 ; 2C71DC
        addi.b  #$40, d3               ; 2C71DE
        and.w   -(a0), d0              ; 2C71E2
        bpl.s   $2C71D5                ; 2C71E4
        move.l  -(a0), d0              ; 2C71E6
        bpl.s   $2C71DA                ; 2C71E8
        blt.s   $2C71F1                ; 2C71EA
        move.l  -(a0), d0              ; 2C71EC
        bpl.s   $2C71E2                ; 2C71EE
        bra.s   $2C71F8                ; 2C71F0
        move.b  d1, d4                 ; 2C71F2
        bge.s   $2C71E9                ; 2C71F4
        subq.b  #2, d3                 ; 2C71F6
        move.l  -(a0), d0              ; 2C71F8
        bpl.s   $2C71EC                ; 2C71FA
        asr.l   #8, d0                 ; 2C71FC
        tst.l   d0                     ; 2C71FE
        move.b  d1, d4                 ; 2C7200
        subq.b  #2, d3                 ; 2C7202
        blt.s   $2C71FF                ; 2C7204
        roxr.w  (a0)                   ; 2C7206
        ori.b   #$04, d2               ; 2C7208
        move.b  d1, d4                 ; 2C720C
        subq.b  #2, d4                 ; 2C720E
        blt.s   $2C7215                ; 2C7210
        roxr.l  d0, d0                 ; 2C7212
        roxr.l  d0, d0                 ; 2C7214
        roxr.b  d0, d0                 ; 2C7216
        move.b  d1, d4                 ; 2C7218
        ori.b   #$0A, d2               ; 2C721A
        roxr.l  d0, d0                 ; 2C721E
        roxr.b  d0, d0                 ; 2C7220
        roxr.l  d0, d0                 ; 2C7222
        move.b  d1, d4                 ; 2C7224
        roxr.l  d0, d0                 ; 2C7226
        ori.b   #$11, d2               ; 2C7228
        roxr.b  d0, d0                 ; 2C722C
        roxr.l  d0, d0                 ; 2C722E
        move.b  d1, d4                 ; 2C7230
        ori.b   #$17, d2               ; 2C7232
        roxr.b  d0, d0                 ; 2C7236
        divu.w  d0, d0                 ; 2C7238
        .word   $6000,$1801            ; 2C723A bra.w $2C8A3D
