; first airborne step: handler $033C6C, x moved, the vertical motion step
        org     $033C66
        move.l  #$00033C6C, (a4)        ; 033C66
        move.l  80(a4), d0              ; 033C6C
        add.l   d0, 24(a4)              ; 033C70
        jsr     $00002F34.l             ; 033C74
