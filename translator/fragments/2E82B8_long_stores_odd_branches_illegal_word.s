; table records read as code: long stores of registers and of longs read through A0-A3 and
; A5 at A6 + $3000, moves of longs beside A0 to the stack below A6, bit tests of D1 and D2 by
; D0, then the AND of $30 into D1.b and the test of D0 that leaves for the odd addresses
; $2E83FD (D0 not zero) or $2E8415 (D0 zero); the other arm stores a long at A6 + 257, loads
; constants and reaches an illegal opcode; the records at $2E83D2 reach it too
        org     $2E82B8
        move.l  a1, $3000(a6)          ; 2E82B8
        move.l  a2, $3000(a6)          ; 2E82BC
        move.l  a3, $3000(a6)          ; 2E82C0
        move.l  a4, $3000(a6)          ; 2E82C4
        move.l  a5, $3000(a6)          ; 2E82C8
        move.l  a6, $3000(a6)          ; 2E82CC
        move.l  a7, $3000(a6)          ; 2E82D0
        move.l  (a0), $3000(a6)        ; 2E82D4
        move.l  (a1), $3000(a6)        ; 2E82D8
        move.l  (a2), $3000(a6)        ; 2E82DC
        move.l  (a3), $3000(a6)        ; 2E82E0
        btst    d0, d2                 ; 2E82E4
        move.l  86(a0,a4.w), -(a6)     ; 2E82E6
        subq.b  #3, d0                 ; 2E82EA
        move.l  (a0)+, $3000(a6)       ; 2E82EC
        btst    d0, d2                 ; 2E82F0
        move.l  91(a0,a4.w), -(a6)     ; 2E82F2
        addq.b  #6, d0                 ; 2E82F6
        move.l  (a5)+, $3000(a6)       ; 2E82F8
        btst    d0, d1                 ; 2E82FC
        move.l  d1, $3000(a6)          ; 2E82FE
        move.l  d2, $3000(a6)          ; 2E8302
        move.l  d3, $3000(a6)          ; 2E8306
        move.l  d4, $3000(a6)          ; 2E830A
        move.l  d5, $3000(a6)          ; 2E830E
        move.l  d6, $3000(a6)          ; 2E8312
        move.l  d7, $3000(a6)          ; 2E8316
        move.l  a0, $3000(a6)          ; 2E831A
        move.l  a1, $3000(a6)          ; 2E831E
        move.l  a2, $3000(a6)          ; 2E8322
        move.l  a3, $3000(a6)          ; 2E8326
        btst    d0, d1                 ; 2E832A
        move.l  (a0)+, $3000(a6)       ; 2E832C
        btst    d0, d2                 ; 2E8330
        move.l  91(a0,a4.w), -(a6)     ; 2E8332
        addq.b  #6, d0                 ; 2E8336
        move.l  (a5)+, $3000(a6)       ; 2E8338
        btst    d0, d1                 ; 2E833C
        move.l  -(a0), $3000(a6)       ; 2E833E
        move.l  -(a1), $3000(a6)       ; 2E8342
        move.l  -(a2), $3000(a6)       ; 2E8346
        move.l  -(a3), $3000(a6)       ; 2E834A
        andi.b  #$30, d1               ; 2E834E
        tst.l   d0                     ; 2E8352
        bne.w   $2E83FD                ; 2E8354
        bpl.w   $2E8415                ; 2E8358
        bra.w   $2E83F0                ; 2E835C
