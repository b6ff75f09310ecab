; the list offset back from the stack, then the text of the third list
        org     $00E724
        movem.l (a7)+, d0               ; 00E724
        lea     $0006E4E4.l, a0         ; 00E728
        movea.l 0(a0,d0.w), a0          ; 00E72E
        jsr     $6570.w                 ; 00E732
