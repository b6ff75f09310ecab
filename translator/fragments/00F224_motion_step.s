; horizontal motion by the speed, then the vertical motion step
        org     $00F224
        move.l  80(a4), d0              ; 00F224
        add.l   d0, 24(a4)              ; 00F228
        jsr     $2F34.l                 ; 00F22C
