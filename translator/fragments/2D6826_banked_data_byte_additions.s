; banked data read as code: byte additions with extend into D2 and into
; -(A2) from -(A0) to -(A4), with longs popped from -(A0) into D0 between
; them, up to the run that $2D683E goes on with
        org     $2D6826
        .word   $D505                   ; 2D6826 addx.b d5, d2
        .word   $D506                   ; 2D6828 addx.b d6, d2
        .word   $D507                   ; 2D682A addx.b d7, d2
        .word   $D508                   ; 2D682C addx.b -(a0), -(a2)
        .word   $2020                   ; 2D682E move.l -(a0), d0
        .word   $D509                   ; 2D6830 addx.b -(a1), -(a2)
        .word   $D50A                   ; 2D6832 addx.b -(a2), -(a2)
        .word   $2020                   ; 2D6834 move.l -(a0), d0
        .word   $D50B                   ; 2D6836 addx.b -(a3), -(a2)
        .word   $2020                   ; 2D6838 move.l -(a0), d0
        .word   $D50C                   ; 2D683A addx.b -(a4), -(a2)
        .word   $2020                   ; 2D683C move.l -(a0), d0
