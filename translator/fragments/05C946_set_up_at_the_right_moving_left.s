; object set up at (380, 176) with action 24, palette request, then a speed
; of -1 (fraction kept) and the animation step returning into its handler
        org     $05C946
        move.w  #0, 114(a4)             ; 05C946
        move.w  #24, 112(a4)            ; 05C94C
        move.w  #$0200, 44(a4)          ; 05C952
        move.w  #380, 24(a4)            ; 05C958
        move.w  #176, 28(a4)            ; 05C95E
        move.b  $5CE(a5), 218(a4)       ; 05C964
        move.w  #$0001, 48(a4)          ; 05C96A
        jsr     $4130.w                 ; 05C970 palette request
        move.w  #$FFFF, 80(a4)          ; 05C974
        move.w  #$00DC, 210(a4)         ; 05C97A
        bra.w   $05D3BE                 ; 05C980
