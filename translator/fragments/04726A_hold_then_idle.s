; hold wait: back to idle at the hold, else the frame tail
        org     $04726A
        tst.b   124(a4)                 ; 04726A
        bpl.w   $045F3E                 ; 04726E
        jmp     $0001ADE2.l             ; 047272
