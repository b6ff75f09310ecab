; the handler kept at +288 put back and run at once, the slot cleared
        org     $03A8D6
        move.l  288(a4), (a4)           ; 03A8D6
        clr.l   288(a4)                 ; 03A8DA
        movea.l (a4), a0                ; 03A8DE
        jmp     (a0)                    ; 03A8E0
