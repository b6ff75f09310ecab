; travel step: moved by its speed, then the vertical step
        org     $0444DE
        move.l  80(a4), d0              ; 0444DE
        add.l   d0, 24(a4)              ; 0444E2
        jsr     $00002F34.l             ; 0444E6
