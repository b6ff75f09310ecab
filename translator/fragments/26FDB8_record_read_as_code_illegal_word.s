; palette record read as code: two byte operations and an illegal word, and
; further on four byte operations with a branch back
        org     $26FDB8
        or.b    d0, d1                  ; 26FDB8
        and.b   d2, d3                  ; 26FDBA
        .word   $4AFC                   ; 26FDBC illegal
        filler  16                      ; 26FDBE
        or.b    d4, d5                  ; 26FDCE
        and.b   d6, d7                  ; 26FDD0
        eor.b   d0, d2                  ; 26FDD2
        or.b    d3, d1                  ; 26FDD4
        bra.s   $26FDB8                 ; 26FDD6
