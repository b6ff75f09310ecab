; the displacement word of the BNE.W $025ED2 at $026112 (a line-F word)
        org     $026114
        .word   $FDBE                   ; 026114
