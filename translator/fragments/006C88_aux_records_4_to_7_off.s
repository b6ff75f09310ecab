; active bits of the auxiliary task records 4 to 7 cleared
        org     $006C88
        bclr    #7, $353E(a5)           ; 006C88
        bclr    #7, $363E(a5)           ; 006C8E
        bclr    #7, $373E(a5)           ; 006C94
        bclr    #7, $383E(a5)           ; 006C9A
        rts                             ; 006CA0
