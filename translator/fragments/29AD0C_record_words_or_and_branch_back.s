; palette records read as code: (A0) |= $D5 and the branch back to $29ACB4
        org     $29AD0C
        ori.b   #$D5, (a0)             ; 29AD0C
        bra.s   $29ACB4                ; 29AD10
