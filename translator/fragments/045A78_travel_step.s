; travel step: moved and the vertical step; on landing or bit 7 of +225 one-shot action 1
        org     $045A78
        tst.b   225(a4)                 ; 045A78
        bmi.w   $045A92                 ; 045A7C
        move.l  80(a4), d0              ; 045A80
        add.l   d0, 24(a4)              ; 045A84
        jsr     $00002F34.l             ; 045A88
        bne.w   $0448C2                 ; 045A8E
        move.b  #1, 442(a4)             ; 045A92
        jsr     $00014A3C.l             ; 045A98
