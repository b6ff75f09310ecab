; back to idle at the hold, else the frame tail
        org     $044EE2
        tst.b   124(a4)                 ; 044EE2
        bpl.w   $0448C2                 ; 044EE6
        jmp     $0001ADE2.l             ; 044EEA
