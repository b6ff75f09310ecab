; edge tracking call
        org     $04FB98
        filler  2                       ; 04FB98
        jsr     $769E.w                 ; 04FB9A
