; back to idle at the hold, else the frame tail
        org     $040122
        tst.b   124(a4)                 ; 040122
        bpl.w   $03FBE8                 ; 040126
        jmp     $0001ADE2.l             ; 04012A
