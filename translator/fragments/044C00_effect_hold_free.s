; effect: frame tail until the hold, then the task freed
        org     $044C00
        tst.b   124(a4)                 ; 044C00
        bpl.w   $04494E                 ; 044C04
        jmp     $00002C2C.l             ; 044C08
