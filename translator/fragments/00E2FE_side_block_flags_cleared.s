; three flag bytes of each side block cleared, then the system ROM's sprite
; control clear
        org     $00E2FE
        clr.b   $2849(a5)               ; 00E2FE
        clr.b   $284A(a5)               ; 00E302
        clr.b   $284B(a5)               ; 00E306
        clr.b   $285A(a5)               ; 00E30A
        clr.b   $285B(a5)               ; 00E30E
        clr.b   $285C(a5)               ; 00E312
        jsr     $C004C8.l               ; 00E316 sprite control clear
