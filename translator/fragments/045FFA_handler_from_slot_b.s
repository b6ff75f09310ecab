; the handler kept in the long +288 installed and entered
        org     $045FFA
        move.l  288(a4), (a4)           ; 045FFA
        clr.l   288(a4)                 ; 045FFE
        movea.l (a4), a0                ; 046002
        jmp     (a0)                    ; 046004
