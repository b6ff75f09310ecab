; horizontal position moved by D0, then the vertical motion step
        org     $00EFC6
        add.l   d0, 24(a4)              ; 00EFC6
        jsr     $2F34.l                 ; 00EFCA
