; palette record read as code: a branch onto a line-F word
        org     $2A0AF2
        bra.w   $2A0B8A                 ; 2A0AF2
        filler  148                     ; 2A0AF6
        .word   $F000                   ; 2A0B8A line F
