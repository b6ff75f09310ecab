; D0 bits set, then the child spawn call
        org     $0330AE
        ori.b   #$31, d0                ; 0330AE
        bne.w   $0330BA                 ; 0330B2 always taken after the OR
