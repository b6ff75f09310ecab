; Animation step of a fighter move state.
        org     $0326A4
        filler  2                       ; 0326A4 the code starts at 0326A6
        jsr     $004D50.l               ; 0326A6
