; banked data read as code: a line-A word, and further on a branch back to it
        org     $2D04D4
        .word   $A000                   ; 2D04D4 line A
        filler  88                      ; 2D04D6
        bra.s   $2D04D4                 ; 2D052E
