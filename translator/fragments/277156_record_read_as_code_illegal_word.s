; palette record read as code: an illegal word, and further on two byte
; operations with a branch back onto it
        org     $277156
        .word   $4AFC                   ; 277156 illegal
        filler  20                      ; 277158
        or.b    d0, d1                  ; 27716C
        and.b   d2, d3                  ; 27716E
        bra.s   $277156                 ; 277170
