; object frame tail: animation step
        org     $0371E8
        filler  2                       ; 0371E8
        jsr     $4D50.l                 ; 0371EA
