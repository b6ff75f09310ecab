; resume the handler kept in +288: it becomes the handler, the slot is cleared, and it runs at once
        org     $049A2E
        move.l  288(a4), (a4)           ; 049A2E
        clr.l   288(a4)                 ; 049A32
        movea.l (a4), a0                ; 049A36
        jmp     (a0)                    ; 049A38
