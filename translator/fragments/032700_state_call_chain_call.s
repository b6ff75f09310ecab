; call of the chain of state calls at $01A756
        org     $032700
        jsr     $01A756.l               ; 032700
