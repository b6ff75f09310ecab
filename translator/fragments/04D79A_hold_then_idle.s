; landing hold: back to idle at the hold, else the frame tail
        org     $04D79A
        tst.b   124(a4)                 ; 04D79A
        bpl.w   $04CB24                 ; 04D79E
        jmp     $0001ADE2.l             ; 04D7A2
