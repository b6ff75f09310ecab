; animation end: the variant obj_var_b; else the frame tail $04CB24
        org     $04CECE
        tst.b   124(a4)                 ; 04CECE
        bpl.w   $04CB24                 ; 04CED2
        move.w  212(a4), 114(a4)        ; 04CED6
        jsr     $4D50.l                 ; 04CEDC
