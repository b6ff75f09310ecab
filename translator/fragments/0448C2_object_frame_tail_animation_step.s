; object frame tail: animation step
        org     $0448C0
        filler  2                       ; 0448C0
        jsr     $4D50.l                 ; 0448C2
