; palette record read as code: five byte operations and a line-F word, and
; further on two byte operations with a branch back
        org     $288702
        or.b    d0, d1                  ; 288702
        and.b   d2, d3                  ; 288704
        or.b    d4, d5                  ; 288706
        and.b   d6, d7                  ; 288708
        eor.b   d0, d2                  ; 28870A
        .word   $F000                   ; 28870C line F
        filler  46                      ; 28870E
        or.b    d1, d3                  ; 28873C
        and.b   d5, d7                  ; 28873E
        bra.s   $288702                 ; 288740
