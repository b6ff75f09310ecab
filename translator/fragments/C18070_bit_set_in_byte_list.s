; bit D4 of the next byte of the list at A0 set, its old state in Z
        org     $C18070
        bset    d4, (a0)+               ; C18070
        rts                             ; C18072
