; the handler kept at +288 put back and run at once, the slot cleared
        org     $03F032
        move.l  288(a4), (a4)           ; 03F032
        clr.l   288(a4)                 ; 03F036
        movea.l (a4), a0                ; 03F03A
        jmp     (a0)                    ; 03F03C
