; hop: rise speed from the record's long +12, gravity $D000; handler $0367F4
; moves x and runs the vertical motion step
        org     $0367DC
        movea.l 198(a4), a0             ; 0367DC
        move.l  12(a0), 88(a4)          ; 0367E0
        move.l  #$0000D000, 92(a4)      ; 0367E6
        move.l  #$000367F4, (a4)        ; 0367EE
        move.l  80(a4), d0              ; 0367F4
        add.l   d0, 24(a4)              ; 0367F8
        jsr     $00002F34.l             ; 0367FC
