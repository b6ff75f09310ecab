; restart with action variant 21
        org     $00F450
        move.w  #21, 114(a4)            ; 00F450
        move.w  #$FFFF, 120(a4)         ; 00F456
        jsr     $4D50.l                 ; 00F45C animation step
