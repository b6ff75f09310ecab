; palette record read as code: a branch onto a line-F word, and further on a
; branch back to it
        org     $2B650E
        bra.s   $2B6516                 ; 2B650E
        filler  6                       ; 2B6510
        .word   $F000                   ; 2B6516 line F
        filler  20                      ; 2B6518
        bra.s   $2B650E                 ; 2B652C
