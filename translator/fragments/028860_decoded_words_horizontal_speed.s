; decoded words, then the horizontal speed from D0 and the vertical motion step
        org     $028860
        ori.w   #$323C, (a0)           ; 028860
        add.l   $4EB9(a2), d5          ; 028864
        .word   $0000,$2DF4            ; 028868 ori.b #$F4,d0 (immediate word: the low word of the call target $002DF4)
        move.l  d0, 80(a4)             ; 02886C
        add.l   d0, 24(a4)             ; 028870
        jsr     $2F34.l                ; 028874
