; airborne stage: bit 7 of byte +226 set, the advance state $040238
; installed and run: obj_x += obj_x_speed, then the vertical motion step
        org     $04022C
        ori.b   #$80, 226(a4)           ; 04022C
        move.l  #$00040238, (a4)        ; 040232
        move.l  80(a4), d0              ; 040238
        add.l   d0, 24(a4)              ; 04023C
        jsr     $00002F34.l             ; 040240
