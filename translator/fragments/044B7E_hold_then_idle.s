; back to idle at the hold, else the frame tail
        org     $044B7E
        tst.b   124(a4)                 ; 044B7E
        bpl.w   $0448C2                 ; 044B82
        jmp     $0001ADE2.l             ; 044B86
