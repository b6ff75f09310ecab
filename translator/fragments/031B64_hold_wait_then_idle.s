; the frame tail until the animation holds, then back to idle
        org     $031B64
        tst.b   124(a4)                 ; 031B64 hold bit
        bpl.w   $0310D6                 ; frame tail
        jmp     $01ADE2.l                ; return to idle
