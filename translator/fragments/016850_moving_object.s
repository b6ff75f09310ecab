; Landing continuation of the moving object.
        org     $016850
        nop                             ; 016850
        jsr     $013054.l               ; 016852
        movea.l 194(a4), a0             ; 016858
        move.w  4(a0), 114(a4)          ; 01685C
        jsr     $004D50.l               ; 016862
