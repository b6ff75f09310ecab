; animate-and-display tail: returns at once while bit 7 of A5+$2785 holds the
; objects, else the animation step (the display request jump follows)
        org     $00BEEE
        tst.b   $2785(a5)               ; 00BEEE
        bpl.s   $00BEF6                 ; 00BEF2
        rts                             ; 00BEF4
        jsr     $4D50.w                 ; 00BEF6
