; motion step: x += x speed, then the vertical motion step
        org     $034586
        move.l  80(a4), d0              ; 034586 x speed
        add.l   d0, 24(a4)              ; 03458A
        jsr     $2F34.l                 ; 03458E vertical motion step
