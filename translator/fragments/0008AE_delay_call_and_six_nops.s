; delay: a call of the six no-operation instructions that follow, which then run once more
        org     $0008AE
        bsr.w   $0008B2                 ; 0008AE
        nop                             ; 0008B2
        nop                             ; 0008B4
        nop                             ; 0008B6
        nop                             ; 0008B8
        nop                             ; 0008BA
        nop                             ; 0008BC
        rts                             ; 0008BE
