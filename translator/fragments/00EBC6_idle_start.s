; idle start: action 0 restarted, handler $00EBDE, facing-change test
        org     $00EBC6
        andi.b  #$7F, 226(a4)           ; 00EBC6
        move.w  #0, 114(a4)             ; 00EBCC
        move.w  #$FFFF, 120(a4)         ; 00EBD2
        move.l  #$0000EBDE, (a4)        ; 00EBD8
        jsr     $00011618.l             ; 00EBDE
