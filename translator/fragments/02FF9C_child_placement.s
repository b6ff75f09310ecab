; child handler: placement by obj_var_a/obj_var_b and a forced animation restart
        org     $02FF9C
        move.b  #3, 245(a4)             ; 02FF9C
        move.w  210(a4), d0             ; 02FFA2
        add.w   d0, 24(a4)              ; 02FFA6
        move.w  212(a4), d0             ; 02FFAA
        add.w   d0, 32(a4)              ; 02FFAE
        move.w  #$FFFF, 120(a4)         ; 02FFB2
        jsr     $004D50.l               ; 02FFB8
