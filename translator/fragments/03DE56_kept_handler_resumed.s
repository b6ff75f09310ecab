; the handler kept at +288 put back and run at once, the slot cleared
        org     $03DE56
        move.l  288(a4), (a4)           ; 03DE56
        clr.l   288(a4)                 ; 03DE5A
        movea.l (a4), a0                ; 03DE5E
        jmp     (a0)                    ; 03DE60
