; decoded operand words, then an animation restart with obj_var_a
        org     $040C30
        ori.b   #$AC, d6               ; 040C30
        ori.w   #$4EB9, (a0)           ; 040C34
        .word   $0001,$2CB0            ; 040C38 ori.b #$B0,d1 (immediate word: the low word of the call target $012CB0)
        move.w  210(a4), 114(a4)       ; 040C3C
        move.w  #$FFFF, 120(a4)        ; 040C42
        jsr     $4D50.l                ; 040C48
