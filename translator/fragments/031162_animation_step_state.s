; animation step of a state
        org     $031160
        filler  2                      ; 031160 the code starts at 031162
        jsr     $4D50.l                ; 031162
