; dash last step: back to idle at the hold, else the frame tail
        org     $04C20E
        tst.b   124(a4)                 ; 04C20E
        bpl.w   $04BBB4                 ; 04C212
        jmp     $0001ADE2.l             ; 04C216
