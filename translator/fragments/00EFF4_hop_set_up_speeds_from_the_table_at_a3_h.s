; hop set-up: speeds from the table at A3, handler $00F012, call through the frame hook table
        org     $00EFF4
        andi.b  #$7F, 226(a4)           ; 00EFF4
        move.b  #1, 433(a4)             ; 00EFFA
        move.l  4(a3), 88(a4)           ; 00F000
        move.l  8(a3), 92(a4)           ; 00F006
        move.l  #$0000F012, (a4)        ; 00F00C
        movea.l 404(a4), a0             ; 00F012
        movea.l 8(a0), a0               ; 00F016
        jsr     (a0)                    ; 00F01A
