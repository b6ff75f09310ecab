; screen top from the y and height words, palette request
        org     $052110
        filler  2                       ; 052110
        move.w  28(a4), d0              ; 052112
        sub.w   32(a4), d0              ; 052116
        move.w  d0, $308E(a5)           ; 05211A
        jsr     $732C.w                 ; 05211E
