; launch: x speed from D0, upward speed 3.5 and gravity 0.22, then a random byte
        org     $053B3C
        move.l  d0, 80(a4)              ; 053B3C
        move.l  #$00038000, 88(a4)      ; 053B40
        move.l  #$00003800, 92(a4)      ; 053B48
        jsr     $2B2C.w                 ; 053B50 random byte
