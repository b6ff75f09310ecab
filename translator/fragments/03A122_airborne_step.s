; airborne step: x += speed, then the vertical motion step
        org     $03A122
        move.l  80(a4), d0              ; 03A122
        add.l   d0, 24(a4)
        jsr     $2F34.l
