; action start: byte +226 bit 2 cleared, the two routine longs, the action obj_var_a
        org     $0343DE
        andi.b  #$FB, 226(a4)           ; 0343DE
        move.l  #$00034034, 412(a4)     ; 0343E4
        move.l  #$00034122, 416(a4)     ; 0343EC
        move.w  210(a4), 114(a4)        ; 0343F4
        move.w  #$FFFF, 120(a4)         ; 0343FA
