; the parent's flags marked (+224 bit 0, +225 bit 2), x and y moved by their speeds, then the
; vertical motion step
        org     $024542
        movea.l 132(a4), a3             ; 024542
        ori.b   #1, 224(a3)             ; 024546
        ori.b   #4, 225(a3)             ; 02454C
        move.l  80(a4), d0              ; 024552
        add.l   d0, 24(a4)              ; 024556
        move.l  84(a4), d0              ; 02455A
        add.l   d0, 28(a4)              ; 02455E
        jsr     $2F34.w                 ; 024562
