; palette fade start: darkest level, then the faded palettes of the list at $00BE8C
        org     $00BDC4
        filler  2                       ; 00BDC4
        move.w  #$FFC1, $5928(a5)       ; 00BDC6 fade level
        lea     $00BE8C(pc), a0         ; 00BDCC
        jsr     $4478.w                 ; 00BDD0 faded palettes
