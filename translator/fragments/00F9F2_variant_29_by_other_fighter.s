; variant 29 when the other fighter's byte +238 is above 1, then the restart
        org     $00F9F2
        cmpi.b  #1, 238(a0)             ; 00F9F2
        bls.w   $00FA02                 ; 00F9F8
        move.w  #29, 114(a4)            ; 00F9FC
        move.w  #$FFFF, 120(a4)         ; 00FA02 restart the animation
        jsr     $4D50.l                 ; 00FA08 animation step
