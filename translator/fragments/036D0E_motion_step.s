; motion step: x += x speed, then the vertical motion step
        org     $036D0E
        move.l  80(a4), d0              ; 036D0E x speed
        add.l   d0, 24(a4)              ; 036D12
        jsr     $2F34.l                 ; 036D16 vertical motion step
