; hold state start: action $EE, then resident hold test
        org     $01B6E8
        move.w  #$00EE, 114(a4)         ; 01B6E8
        move.w  #$FFFF, 120(a4)         ; 01B6EE
        jsr     $4D50.l                 ; 01B6F4
        move.l  #$0001B700, (a4)        ; 01B6FA
        tst.b   124(a4)                 ; 01B700
        bpl.w   $01A6CA                 ; 01B704
        bra.w   $01AB52                 ; 01B708
