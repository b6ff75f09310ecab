; airborne step: x += speed, then the vertical motion step
        org     $03A61E
        move.l  80(a4), d0              ; 03A61E
        add.l   d0, 24(a4)
        jsr     $2F34.l
