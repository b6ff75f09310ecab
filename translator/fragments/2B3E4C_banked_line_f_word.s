; banked data: a line-F word
        org     $2B3E4C
        .word   $FFFF                   ; 2B3E4C line F
