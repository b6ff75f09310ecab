; horizontal move by D0, then the vertical motion step
        org     $00FF00
        add.l   d0, 24(a4)              ; 00FF00
        jsr     $00002F34.l             ; 00FF04
