; palette record read as code: a byte OR, a branch back on its sign, else a
; branch over the rest of the record onto a line-F word
        org     $27F8C8
        or.b    d0, d1                  ; 27F8C8
        bmi.s   $27F8A0                 ; 27F8CA
        bra.s   $27F91C                 ; 27F8CC
        filler  78                      ; 27F8CE
        .word   $F000                   ; 27F91C line F
