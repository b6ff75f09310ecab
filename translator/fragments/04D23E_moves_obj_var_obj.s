; moves by (obj_var_a, obj_var_b), forces an animation restart and steps it
        org     $04D23C
        filler  2                      ; 04D23C the code starts at 04D23E
        move.b  #4, 245(a4)            ; 04D23E
        move.w  210(a4), d0            ; 04D244
        add.w   d0, 24(a4)             ; 04D248
        move.w  212(a4), d0            ; 04D24C
        add.w   d0, 32(a4)             ; 04D250
        move.w  #$FFFF, 120(a4)        ; 04D254
        jsr     $4D50.l                ; 04D25A
