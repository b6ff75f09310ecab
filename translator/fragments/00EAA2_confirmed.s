; after the confirm request: the registers back and D6 := -1
        org     $00EAA2
        movem.l (a7)+, d0-d1/a0         ; 00EAA2
        moveq   #-1, d6                 ; 00EAA6
        rts                             ; 00EAA8
