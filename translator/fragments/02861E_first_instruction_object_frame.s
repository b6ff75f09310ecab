; first instruction of the object frame tail copy at $02861E
        org     $02861C
        filler  2                      ; 02861C the code starts at 02861E
        jsr     $4D50.l                ; 02861E
