; script step with the animation hold reset
        org     $052C50
        filler  2                       ; 052C50
        movea.l (a0)+, a6               ; 052C52
        clr.b   124(a4)                 ; 052C54
        tst.b   124(a4)                 ; 052C58
        bpl.s   $052C80                 ; 052C5C
        move.l  #$00052C7A, (a4)        ; 052C5E
        jsr     $2B2C.w                 ; 052C64
