; palette record read as code: an OR into D1.b, a long read below A0, D4
; exchanged with the stack pointer and ANDed into the longs at A0 to A7 with
; byte reads at A0 between, two no-ops, then a branch onto an illegal word
        org     $2ABE0A
        ori.b   #$67, d1                ; 2ABE0A
        move.l  -(a0), d0               ; 2ABE0E
        move.b  (a0), d0                ; 2ABE10
        exg     d4, a7                  ; 2ABE12
        and.l   d4, (a0)                ; 2ABE14
        and.l   d4, (a1)                ; 2ABE16
        move.b  (a0), d0                ; 2ABE18
        and.l   d4, (a2)                ; 2ABE1A
        and.l   d4, (a3)                ; 2ABE1C
        move.b  (a0), d0                ; 2ABE1E
        and.l   d4, (a4)                ; 2ABE20
        and.l   d4, (a5)                ; 2ABE22
        move.b  (a0), d0                ; 2ABE24
        and.l   d4, (a6)                ; 2ABE26
        and.l   d4, (a7)                ; 2ABE28
        move.b  (a0), d0                ; 2ABE2A
        nop                             ; 2ABE2C
        nop                             ; 2ABE2E
        bra.s   $2ABEA2                 ; 2ABE30
        filler  112                     ; 2ABE32
        .word   $4AFC                   ; 2ABEA2 illegal
