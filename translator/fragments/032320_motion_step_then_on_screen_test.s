; motion step: x += x speed, then the on-screen test
        org     $032320
        move.l  #$00032326, (a4)        ; 032320
        move.l  80(a4), d0              ; 032326 x speed
        add.l   d0, 24(a4)              ; 03232A
        jsr     $129B0.l                ; 03232E on-screen test
