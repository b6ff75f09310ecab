; the menu text chosen by D0.w from the list $06E040
        org     $00E974
        lea     $0006E040.l, a0         ; 00E974 from $00E978: asr.w #8, d0
        movea.l 0(a0,d0.w), a0          ; 00E97A
        jsr     $6570.w                 ; 00E97E
