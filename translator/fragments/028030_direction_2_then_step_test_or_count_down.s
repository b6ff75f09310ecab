; failed test: the step ends; else direction 2 and action flag bit 1, then the step test on
; step 0, the hold count-down otherwise
        org     $028030
        bmi.s   $027FF6                 ; 028030
        move.b  #2, (a6)                ; 028032
        ori.b   #2, 372(a4)             ; 028036
        tst.b   371(a4)                 ; 02803C
        bne.s   $027FEE                 ; 028040
        bsr.w   $026796                 ; 028042
