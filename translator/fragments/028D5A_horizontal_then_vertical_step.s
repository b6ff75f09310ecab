; x moved by the horizontal speed, then the vertical motion step
        org     $028D5A
        move.l  80(a4), d0              ; 028D5A
        add.l   d0, 24(a4)              ; 028D5E
        jsr     $00002F34.l             ; 028D62
