; banked data: a line-F word
        org     $2A08A6
        .word   $FFFF                   ; 2A08A6 line F
