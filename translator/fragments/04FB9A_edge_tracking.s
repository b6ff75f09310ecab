        org     $04FB98
        filler  2                       ; 04FB98 the fragment starts at 04FB9A
        jsr     $769E.w                 ; 04FB9A edge tracking
