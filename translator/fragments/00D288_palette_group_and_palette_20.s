; object palette set-up: bit 5 of +144, palette group 0, index 8, palette 20
        org     $00D288
        ori.b   #$60, (a0)              ; 00D288
        bset    #5, 144(a4)             ; 00D28C
        clr.b   218(a4)                 ; 00D292
        move.b  #8, 48(a4)              ; 00D296
        moveq   #20, d0                 ; 00D29C
        jsr     $40EC.w                 ; 00D29E
