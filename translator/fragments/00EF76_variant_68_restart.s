; variant 68; the restart store and the animation step follow
        org     $00EF76
        move.w  #68, 114(a4)            ; 00EF76
