; two-cursor menu: the second cursor's step while it is active, else the
; menu end
        org     $00E90E
        tst.b   $D7(a4)                 ; 00E90E
        beq.s   $00E982                 ; 00E912
        move.b  $5A59(a5), d0           ; 00E914
        lea     198(a4), a0             ; 00E918
        lea     212(a4), a1             ; 00E91C
        bsr.w   $00E9CA                 ; 00E920 cursor step
