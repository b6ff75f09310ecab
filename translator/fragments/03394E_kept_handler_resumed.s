; the handler kept at +288 put back and run at once, the slot cleared
        org     $03394E
        move.l  288(a4), (a4)           ; 03394E
        clr.l   288(a4)                 ; 033952
        movea.l (a4), a0                ; 033956
        jmp     (a0)                    ; 033958
