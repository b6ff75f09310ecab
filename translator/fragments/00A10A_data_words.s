; Data words at $00A10A (read as instructions by the routines entered in them).
        org     $00A10A
        .word   $1090                   ; 00A10A move.b (a0), (a0)
        .word   $20A0                   ; 00A10C move.l -(a0), (a0)
        .word   $30B0                   ; 00A10E move.w -64(a0,d4.w), (a0)
        .word   $40C0                   ; 00A110
        .word   $50D0                   ; 00A112 st (a0)
        .word   $60E0                   ; 00A114 bra.s $00A0F6
