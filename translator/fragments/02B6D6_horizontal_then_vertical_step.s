; horizontal step by the speed, then the vertical motion step
        org     $02B6D6
        move.l  80(a4), d0              ; 02B6D6
        add.l   d0, 24(a4)              ; 02B6DA
        jsr     $00002F34.l             ; 02B6DE
