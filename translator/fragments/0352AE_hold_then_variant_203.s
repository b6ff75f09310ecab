; after the hold test: not held, the frame tail; held, variant 203 and the animation step
        org     $0352AE
        bpl.w   $033892                 ; 0352AE
        move.w  #$00CB, 114(a4)         ; 0352B2
        jsr     $00004D50.l             ; 0352B8
