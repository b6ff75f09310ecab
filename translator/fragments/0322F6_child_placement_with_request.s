; child handler: request $0536, then the placement by obj_var_a/obj_var_b and
; a forced animation restart
        org     $0322F6
        move.w  #$0536, d0              ; 0322F6
        jsr     $6AA8.w                 ; 0322FA
        move.b  #3, 245(a4)             ; 0322FE
        move.w  210(a4), d0             ; 032304
        add.w   d0, 24(a4)              ; 032308
        move.w  212(a4), d0             ; 03230C
        add.w   d0, 32(a4)              ; 032310
        move.w  #$FFFF, 120(a4)         ; 032314
        jsr     $004D50.l               ; 03231A
