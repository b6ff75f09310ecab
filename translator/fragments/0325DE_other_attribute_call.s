; Attribute lookup for the other object.
        org     $0325DC
        filler  2                       ; 0325DC the code starts at 0325DE
        jsr     $012D00.l               ; 0325DE
