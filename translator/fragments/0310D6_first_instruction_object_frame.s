; first instruction of the object frame tail copy at $0310D6
        org     $0310D4
        filler  2                      ; 0310D4 the code starts at 0310D6
        jsr     $4D50.l                ; 0310D6
