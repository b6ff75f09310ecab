; effect: frame tail until the hold, then the task freed
        org     $0456BC
        tst.b   124(a4)                 ; 0456BC
        bpl.w   $04494E                 ; 0456C0
        jmp     $00002C2C.l             ; 0456C4
