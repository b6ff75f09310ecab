; landing: the variant from the word +2 of the action record, then the animation step
        org     $03710C
        movea.l 194(a4), a0             ; 03710C
        move.w  2(a0), 114(a4)          ; 037110
        jsr     $00004D50.l             ; 037116
