; horizontal speed from the parameter block; facing set: the hold state at $00FE2E,
; clear: the reach test
        org     $00FE66
        move.l  (a3), 80(a4)            ; 00FE66
        btst    #0, 49(a4)              ; 00FE6A
        bne.s   $00FE2E                 ; 00FE70
        bsr.w   $00F97E                 ; 00FE72
