; random draw with the value saved
        org     $012E5C
        move.w  d0, -(a7)               ; 012E5C
        jsr     $2B2C.w                 ; 012E5E
