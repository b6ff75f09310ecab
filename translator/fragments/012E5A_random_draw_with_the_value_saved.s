; random draw with the value saved
        org     $012E58
        filler  2                       ; 012E58
        move.w  d0, -(a7)               ; 012E5A
        jsr     $2B2C.l                 ; 012E5C
