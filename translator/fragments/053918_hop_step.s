; hop: move by the horizontal speed, then the vertical motion step
        org     $053918
        move.l  80(a4), d0              ; 053918
        add.l   d0, 24(a4)              ; 05391C
        jsr     $2F34.w                 ; 053920 vertical motion step
