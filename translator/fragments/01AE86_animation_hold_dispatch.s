; animation still running: the frame tail; animation held: the end of the state
        org     $01AE86
        tst.b   124(a4)                 ; 01AE86
        bpl.w   $01A650                 ; 01AE8A
        bra.w   $01AE0C                 ; 01AE8E
