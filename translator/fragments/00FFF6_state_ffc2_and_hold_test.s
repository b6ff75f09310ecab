; state routine $00FFC2, then the hold test: frame tail, or back to the idle state
        org     $00FFF6
        move.l  #$0000FFC2, 308(a4)     ; 00FFF6
        tst.b   124(a4)                 ; 00FFFE
        bpl.w   $00EB0A                 ; 010002
        clr.l   308(a4)                 ; 010006
