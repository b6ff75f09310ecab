; animation end: mark the other record's reaction flags and byte +227, then the variant obj_var_b; else the frame tail
        org     $02B47E
        tst.b   124(a4)                 ; 02B47E
        bpl.w   $02A186                 ; 02B482
        movea.l 182(a4), a0             ; 02B486
        ori.b   #$80, 209(a0)           ; 02B48A
        ori.b   #2, 227(a4)             ; 02B490
        move.w  212(a4), 114(a4)        ; 02B496
        move.w  #$FFFF, 120(a4)         ; 02B49C
        jsr     $4D50.l                 ; 02B4A2
