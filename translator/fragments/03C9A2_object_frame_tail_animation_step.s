; object frame tail: animation step
        org     $03C9A0
        filler  2                       ; 03C9A0
        jsr     $4D50.l                 ; 03C9A2
