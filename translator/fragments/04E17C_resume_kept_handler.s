; resume the handler kept in +288
        org     $04E17C
        move.l  288(a4), (a4)           ; 04E17C
        clr.l   288(a4)                 ; 04E180
        movea.l (a4), a0                ; 04E184
        jmp     (a0)                    ; 04E186
