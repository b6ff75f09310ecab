; words read as code: D7.b copied to D0.b, the bytes at A1+$20 and A1+$22 into D2.w, then a
; branch onto a line-F word
        org     $2D4808
        move.b  d7, d0                 ; 2D4808
        movep.w $20(a1), d2            ; 2D480A
        bra.w   $2DB990                ; 2D480E
        filler  29054                  ; 2D4812
        .word   $F000                  ; 2DB990 line F
