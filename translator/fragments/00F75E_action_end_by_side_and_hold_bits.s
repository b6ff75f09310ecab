; action end: the frame hook under handler $00F76C for the one side; for the
; other the state routine cleared, then with bit 5 of the hold byte the
; action selection (the finished action's bytes kept), else the variant-23
; end test
        org     $00F75E
        tst.b   368(a4)                 ; 00F75E side flag
        bmi.w   $00F776                 ; 00F762
        move.l  #$0000F76C, (a4)        ; 00F766
        jsr     $1A9B4.l                ; 00F76C frame hook
