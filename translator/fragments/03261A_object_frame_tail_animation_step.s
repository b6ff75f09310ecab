; object frame tail: animation step
        org     $032618
        filler  2                       ; 032618
        jsr     $4D50.l                 ; 03261A
