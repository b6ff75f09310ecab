; bit 5 of the frame's hold byte: the attribute bytes kept and the action selection;
; else state routine $00F510 and the end test at $00F7CE
        org     $00F77A
        btst    #5, 124(a4)             ; 00F77A
        beq.w   $00F7CE                 ; 00F780
        move.b  239(a4), 210(a4)        ; 00F784
        move.b  238(a4), 211(a4)        ; 00F78A
        move.w  114(a4), 212(a4)        ; 00F790
        bsr.w   $010696                 ; 00F796
