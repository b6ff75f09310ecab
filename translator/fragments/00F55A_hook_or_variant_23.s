; bit 2 of byte +224 and the state routine cleared; at the held last frame action
; variant 23 (the facing update follows at $00F572), else the hook call at $00F57E
        org     $00F55A
        andi.b  #$FB, 224(a4)           ; 00F55A
        clr.l   308(a4)                 ; 00F560
        tst.b   124(a4)                 ; 00F564
        bpl.w   $00F57E                 ; 00F568
        move.w  #23, 114(a4)            ; 00F56C
