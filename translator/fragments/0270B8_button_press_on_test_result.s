; on a passed test: bit 1 of the action flags and button bit 4 pressed
        org     $0270B8
        bpl.s   $0270BC                 ; 0270B8
        rts                             ; 0270BA
        ori.b   #2, 372(a4)             ; 0270BC
        move.b  #$10, 1(a6)             ; 0270C2
        rts                             ; 0270C8
