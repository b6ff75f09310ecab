; resume the handler kept in +54
        org     $04350A
        move.l  54(a4), (a4)            ; 04350A
        movea.l (a4), a0                ; 04350E
        jmp     (a0)                    ; 043510
