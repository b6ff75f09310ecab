; animation end: the variant obj_var_b; else the frame tail $04CB24
        org     $04CCDC
        tst.b   124(a4)                 ; 04CCDC
        bpl.w   $04CB24                 ; 04CCE0
        move.w  212(a4), 114(a4)        ; 04CCE4
        jsr     $4D50.l                 ; 04CCEA
