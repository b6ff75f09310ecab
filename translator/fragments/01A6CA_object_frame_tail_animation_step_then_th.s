; object frame tail: animation step, then the hit reaction
        org     $01A6C8
        filler  2                       ; 01A6C8
        jsr     $4D50.l                 ; 01A6CA
        jsr     $00011A54.l             ; 01A6D0
