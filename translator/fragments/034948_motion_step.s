; motion step: x += x speed, then the vertical motion step
        org     $034948
        move.l  80(a4), d0              ; 034948 x speed
        add.l   d0, 24(a4)
        jsr     $2F34.l                 ; vertical motion step
