; horizontal motion by the speed, then the vertical motion step
        org     $015742
        move.l  80(a4), d0              ; 015742
        add.l   d0, 24(a4)              ; 015746
        jsr     $2F34.l                 ; 01574A
