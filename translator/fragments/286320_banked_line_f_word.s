; banked data: a line-F word
        org     $286320
        .word   $FFFF                   ; 286320 line F
