; horizontal step by the x speed, then the vertical motion step
        org     $01AA7E
        move.l  80(a4), d0              ; 01AA7E
        add.l   d0, 24(a4)              ; 01AA82
        jsr     $002F34.l               ; 01AA86
