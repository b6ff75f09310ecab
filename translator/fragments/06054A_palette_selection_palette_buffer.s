; palette selection, then the palette buffer writer
        org     $060548
        filler  2                      ; 060548 the code starts at 06054A
        move.b  $5CE(a5), 218(a4)      ; 06054A
        clr.b   48(a4)                 ; 060550
        jsr     $413A.w                ; 060554
