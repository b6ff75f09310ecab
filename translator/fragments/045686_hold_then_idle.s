; back to idle at the hold, else the frame tail
        org     $045686
        tst.b   124(a4)                 ; 045686
        bpl.w   $0448C2                 ; 04568A
        jmp     $0001ADE2.l             ; 04568E
