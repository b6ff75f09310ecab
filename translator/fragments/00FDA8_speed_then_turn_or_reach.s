; horizontal speed from the parameter block; facing set: the turn restart at $00FDC0,
; clear: the reach test
        org     $00FDA8
        move.l  (a3), 80(a4)            ; 00FDA8
        btst    #0, 49(a4)              ; 00FDAC
        bne.w   $00FDC0                 ; 00FDB2
        bsr.w   $00F97E                 ; 00FDB6
