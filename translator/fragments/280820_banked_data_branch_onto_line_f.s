; data of the banked window: a short branch onto a line-F word
        org     $280820
        .word   $605C                   ; 280820 bra.s $28087E when run
