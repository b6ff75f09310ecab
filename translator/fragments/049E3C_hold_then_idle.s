; second variant: back to idle at the hold, else the frame tail
        org     $049E3C
        tst.b   124(a4)                 ; 049E3C
        bpl.w   $049972                 ; 049E40
        jmp     $0001ADE2.l             ; 049E44
