; variant 4 restarted, handler $010054: bit 2 of +224 cleared and the facing
; update every frame
        org     $010042
        move.w  #4, 114(a4)             ; 010042
        move.w  #$FFFF, 120(a4)         ; 010048
        move.l  #$00010054, (a4)        ; 01004E
        andi.b  #$FB, 224(a4)           ; 010054
        jsr     $11644.l                ; 01005A facing update
