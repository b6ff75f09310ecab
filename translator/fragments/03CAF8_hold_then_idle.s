; animation end: idle; else the frame tail $03C916
        org     $03CAF8
        tst.b   124(a4)                 ; 03CAF8
        bpl.w   $03C916                 ; 03CAFC
        jmp     $0001ADE2.l             ; 03CB00
