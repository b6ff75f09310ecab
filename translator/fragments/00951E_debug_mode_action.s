; debug mode switched on: pending one-shot action of the first side record
        org     $00951C
        filler  2                       ; 00951C
        lea     $100(a5), a4            ; 00951E
        jsr     $014A3C.l               ; 009522
