; result of the hook call: Z set, action check; Z clear, the move divert at $00F930
        org     $00FB18
        bne.w   $00F930                 ; 00FB18
        jsr     $010B28(pc)             ; 00FB1C
        nop                             ; 00FB20
