; object frame tail: animation step
        org     $00EB08
        filler  2                       ; 00EB08
        jsr     $4D50.l                 ; 00EB0A
