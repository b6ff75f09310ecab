; the handler kept at +288 put back and run at once, the slot cleared
        org     $031192
        move.l  288(a4), (a4)           ; 031192
        clr.l   288(a4)                 ; 031196
        movea.l (a4), a0                ; 03119A
        jmp     (a0)                    ; 03119C
