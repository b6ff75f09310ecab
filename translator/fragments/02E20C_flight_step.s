; flight: handler $02E214, x speed added, the vertical step
        org     $02E20C
        filler  2                       ; 02E20C
        move.l  #$0002E214, (a4)        ; 02E20E
        move.l  80(a4), d0              ; 02E214
        add.l   d0, 24(a4)              ; 02E218
        jsr     $002F34.l               ; 02E21C
