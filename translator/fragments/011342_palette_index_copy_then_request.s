; palette index kept in +427, then the palette request
        org     $011342
        move.b  48(a4), 427(a4)         ; 011342
        jsr     $4134.w                 ; 011348 palette request
