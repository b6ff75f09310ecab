; Animation step of a fighter move state.
        org     $033890
        filler  2                       ; 033890 the code starts at 033892
        jsr     $004D50.l               ; 033892
