; airborne step: x += speed, then the vertical motion step
        org     $03B2A4
        move.l  80(a4), d0              ; 03B2A4
        add.l   d0, 24(a4)
        jsr     $2F34.l
