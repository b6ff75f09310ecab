; data of the banked window: a line-F word
        org     $28087E
        .word   $F000                   ; 28087E line F
