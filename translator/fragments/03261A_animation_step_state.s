; animation step of a state
        org     $032618
        filler  2                      ; 032618 the code starts at 03261A
        jsr     $4D50.l                ; 03261A
