; action variant 30 when byte +238 of the record at A0 is above 1, then the
; animation step
        org     $016606
        cmpi.b  #1, 238(a0)             ; 016606
        bls.w   $016616                 ; 01660C
        move.w  #30, 114(a4)            ; 016610
        jsr     $4D50.l                 ; 016616
