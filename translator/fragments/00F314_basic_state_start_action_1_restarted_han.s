; basic state start: action 1 restarted, handler $00F32C, facing update
        org     $00F314
        andi.b  #$7F, 226(a4)           ; 00F314
        move.w  #1, 114(a4)             ; 00F31A
        move.w  #$FFFF, 120(a4)         ; 00F320
        move.l  #$0000F32C, (a4)        ; 00F326
        jsr     $00011644.l             ; 00F32C
