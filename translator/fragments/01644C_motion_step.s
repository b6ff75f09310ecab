; horizontal step by the x speed, then the vertical motion step
        org     $01644C
        move.l  80(a4), d0              ; 01644C
        add.l   d0, 24(a4)              ; 016450
        jsr     $002F34.l               ; 016454
