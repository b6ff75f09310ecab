; each frame of the hold: bit 2 of +224 and the state routine cleared, then
; the facing-change test
        org     $00F530
        andi.b  #$FB, 224(a4)           ; 00F530
        clr.l   308(a4)                 ; 00F536
        jsr     $011618.l               ; 00F53A returns to 00F540
