; after the check on the other fighter: variant 64 restarted, +210 := 16
        org     $00F8DA
        bsr.w   $010B00                 ; 00F8DA
        nop                             ; 00F8DE
        move.w  #16, 210(a4)            ; 00F8E0
        move.w  #64, 114(a4)            ; 00F8E6
        move.w  #$FFFF, 120(a4)         ; 00F8EC restart the animation
        jsr     $4D50.l                 ; 00F8F2 animation step
