; at the hold: back to idle, else the frame tail
        org     $049B92
        tst.b   124(a4)                 ; 049B92
        bpl.w   $049972                 ; 049B96
        jmp     $0001ADE2.l             ; 049B9A
