; first instruction of the object frame tail copy at $02A212
        org     $02A210
        filler  2                      ; 02A210 the code starts at 02A212
        jsr     $4D50.l                ; 02A212
