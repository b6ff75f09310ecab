; first instruction of the object frame tail copy at $02A186
        org     $02A184
        filler  2                      ; 02A184 the code starts at 02A186
        jsr     $4D50.l                ; 02A186
