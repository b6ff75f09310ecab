; the kept handler becomes the record's handler and runs at once
        org     $014B74
        move.l  288(a4), (a4)           ; 014B74
        clr.l   288(a4)                 ; 014B78
        movea.l (a4), a0                ; 014B7C
        jmp     (a0)                    ; 014B7E
