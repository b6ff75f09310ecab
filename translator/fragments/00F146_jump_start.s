; jump start after the test of $010B28: movement mode 2, height speed and gravity
; from the parameter block at A3, per-frame handler $00F16E (the hook call)
        org     $00F146
        bsr.w   $010B28                 ; 00F146
        nop                             ; 00F14A
        bne.w   $00F93A                 ; 00F14C
        andi.b  #$7F, 226(a4)           ; 00F150
        move.b  #2, 433(a4)             ; 00F156
        move.l  4(a3), 88(a4)           ; 00F15C
        move.l  8(a3), 92(a4)           ; 00F162
        move.l  #$0000F16E, (a4)        ; 00F168
        movea.l 404(a4), a0             ; 00F16E hook call
        movea.l 8(a0), a0               ; 00F172
        jsr     (a0)                    ; 00F176
