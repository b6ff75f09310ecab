; On-screen test of an effect; off screen or with its animation held, the
; parent's flags are cleared; otherwise the frame tail's animation step.
        org     $03282C
        jsr     $0129B0.l               ; 03282C on-screen test
        bmi.s   $03283E                 ; 032832 off screen
        tst.b   124(a4)                 ; 032834
        bmi.s   $03283E                 ; 032838 animation held
        bra.w   $0326A6                 ; 03283A
        jsr     $01A8A4.l               ; 03283E clear the parent's flags
