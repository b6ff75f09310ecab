; data read as code: D6, D7, A4 and A5 pushed below A6 as longs, in front of the pushes at $2E833C
        org     $2E8334
        move.l  d6, -(a6)              ; 2E8334
        move.l  d7, -(a6)              ; 2E8336
        move.l  a4, -(a6)              ; 2E8338
        move.l  a5, -(a6)              ; 2E833A
