; palette record read as code: a product with the word below A0, then a
; branch to an odd address
        org     $272F28
        mulu    -(a0), d0               ; 272F28
        .word   $607F                   ; 272F2A bra.s $272FAB
