; object tail: animation step
        org     $056680
        filler  2                       ; 056680
        jsr     $4D50.w                 ; 056682
