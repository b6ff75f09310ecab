; x moved by the x speed, then the vertical motion step
        org     $0257B0
        move.l  80(a4), d0              ; 0257B0
        add.l   d0, 24(a4)              ; 0257B4
        jsr     $2F34.w                 ; 0257B8
