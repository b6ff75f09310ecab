; animation restart with a reaction variant: 27 (30) or, with bit 2 of +224,
; 33 (36); the larger one when byte +238 of the record at A0 is above 1
        org     $016E7C
        btst    #2, 224(a4)             ; 016E7C
        bne.w   $016EA0                 ; 016E82
        move.w  #27, 114(a4)            ; 016E86
        cmpi.b  #1, 238(a0)             ; 016E8C
        bls.w   $016E9C                 ; 016E92
        move.w  #30, 114(a4)            ; 016E96
        bra.w   $016EB6                 ; 016E9C
        move.w  #33, 114(a4)            ; 016EA0
        cmpi.b  #1, 238(a0)             ; 016EA6
        bls.w   $016EB6                 ; 016EAC
        move.w  #36, 114(a4)            ; 016EB0
        move.w  #$FFFF, 120(a4)         ; 016EB6
        jsr     $004D50.l               ; 016EBC animation step
