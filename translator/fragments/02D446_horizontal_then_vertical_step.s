; horizontal step by the speed, then the vertical motion step
        org     $02D446
        move.l  80(a4), d0              ; 02D446
        add.l   d0, 24(a4)              ; 02D44A
        jsr     $00002F34.l             ; 02D44E
