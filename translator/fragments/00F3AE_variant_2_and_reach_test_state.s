; action variant 2 restarted, handler $00F3C0: the reach test every frame
        org     $00F3AE
        move.w  #2, 114(a4)             ; 00F3AE
        move.w  #$FFFF, 120(a4)         ; 00F3B4
        move.l  #$0000F3C0, (a4)        ; 00F3BA
        bsr.w   $00F97E                 ; 00F3C0 reach test
