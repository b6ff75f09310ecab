; palette record read as code: six register operations, a branch over the
; rest of the record and an illegal word
        org     $2864A4
        or.b    d0, d1                  ; 2864A4
        and.b   d2, d3                  ; 2864A6
        or.b    d4, d5                  ; 2864A8
        and.b   d6, d7                  ; 2864AA
        eor.b   d0, d2                  ; 2864AC
        add.l   d1, d3                  ; 2864AE
        bra.s   $28651E                 ; 2864B0
        filler  108                     ; 2864B2
        .word   $4AFC                   ; 28651E illegal
