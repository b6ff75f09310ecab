; words read as code: D7 := -2, then a line-F word
        org     $2F2E36
        moveq   #-2, d7                 ; 2F2E36
        .word   $F000                   ; 2F2E38 line F
