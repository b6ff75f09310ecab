; object set-up call with D4 = 120
        org     $05FFD8
        filler  2                       ; 05FFD8
        moveq   #120, d4                ; 05FFDA
        jsr     $6BD2.w                 ; 05FFDC
