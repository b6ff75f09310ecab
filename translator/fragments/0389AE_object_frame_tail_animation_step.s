; object frame tail: animation step
        org     $0389AC
        filler  2                       ; 0389AC
        jsr     $4D50.l                 ; 0389AE
