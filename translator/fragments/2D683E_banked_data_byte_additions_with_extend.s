; banked data read as code: byte additions with extend from -(A5), -(A6) and -(A7)
; into -(A2) with longs popped from -(A0) into D0 between them, D2.b added into
; the bytes at A0 to A4, the byte at A4+32 down by 6, a test of D0.b and a MOVEP
; word read into D3, then the branch back to $2D67E0
        org     $2D683E
        .word   $D50D                   ; 2D683E addx.b -(a5), -(a2)
        .word   $2020                   ; 2D6840 move.l -(a0), d0
        .word   $D50E                   ; 2D6842 addx.b -(a6), -(a2)
        .word   $D50F                   ; 2D6844 addx.b -(a7), -(a2)
        .word   $2020                   ; 2D6846 move.l -(a0), d0
        .word   $D510                   ; 2D6848 add.b d2, (a0)
        .word   $5D2C,$0020             ; 2D684A subq.b #6, 32(a4)
        .word   $D511                   ; 2D684E add.b d2, (a1)
        .word   $D512                   ; 2D6850 add.b d2, (a2)
        .word   $2020                   ; 2D6852 move.l -(a0), d0
        .word   $D513                   ; 2D6854 add.b d2, (a3)
        .word   $4A00                   ; 2D6856 tst.b d0
        .word   $0709,$0002             ; 2D6858 movep.w 2(a1), d3
        .word   $D514                   ; 2D685C add.b d2, (a4)
        .word   $6080                   ; 2D685E bra.s $2D67E0
