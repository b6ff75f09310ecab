; motion step: x += x speed, then the vertical motion step
        org     $02E686
        move.l  80(a4), d0              ; 02E686 x speed
        add.l   d0, 24(a4)
        jsr     $2F34.l                 ; vertical motion step
