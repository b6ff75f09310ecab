; D0, D1 and A0 saved, request 39 unless it was the last one
        org     $05141C
        movem.l d0-d1/a0, -(a7)         ; 05141C
        move.w  #39, d0                 ; 051420
        jsr     $6A7E.w                 ; 051424
