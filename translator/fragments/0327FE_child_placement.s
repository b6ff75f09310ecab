; child handler: placement by obj_var_a/obj_var_b and a forced animation restart
        org     $0327FE
        move.b  #3, 245(a4)             ; 0327FE
        move.w  210(a4), d0             ; 032804
        add.w   d0, 24(a4)              ; 032808
        move.w  212(a4), d0             ; 03280C
        add.w   d0, 32(a4)              ; 032810
        move.w  #$FFFF, 120(a4)         ; 032814
        jsr     $004D50.l               ; 03281A
