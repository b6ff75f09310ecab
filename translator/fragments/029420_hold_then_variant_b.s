; frame tail until the animation holds; then the variant in obj_var_b
        org     $029420
        tst.b   124(a4)                 ; 029420
        bpl.w   $02861E                 ; 029424
        move.w  212(a4), 114(a4)        ; 029428
        jsr     $4D50.l                 ; 02942E
