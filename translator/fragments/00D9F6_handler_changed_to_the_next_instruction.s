; handler changed to the next instruction
        org     $00D9F4
        filler  2                       ; 00D9F4
        move.l  #$0000D9FE, (a4)        ; 00D9F6
        rts                             ; 00D9FC
