; object frame tail: animation step
        org     $01A6C8
        filler  2                       ; 01A6C8
        jsr     $4D50.l                 ; 01A6CA
