; first instruction of the object frame tail copy at $02FCB6
        org     $02FCB4
        filler  2                      ; 02FCB4 the code starts at 02FCB6
        jsr     $4D50.l                ; 02FCB6
