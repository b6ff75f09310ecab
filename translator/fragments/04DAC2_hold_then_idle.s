; back to idle at the hold, else the frame tail
        org     $04DAC2
        tst.b   124(a4)                 ; 04DAC2
        bpl.w   $04CB24                 ; 04DAC6
        jmp     $0001ADE2.l             ; 04DACA
