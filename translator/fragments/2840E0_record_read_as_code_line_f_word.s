; palette record read as code: two byte operations and a line-F word, and
; further on three long additions with a branch back
        org     $2840E0
        or.b    d0, d1                  ; 2840E0
        and.b   d2, d3                  ; 2840E2
        .word   $F000                   ; 2840E4 line F
        filler  16                      ; 2840E6
        add.l   d0, d1                  ; 2840F6
        add.l   d2, d3                  ; 2840F8
        add.l   d4, d5                  ; 2840FA
        bra.s   $2840E0                 ; 2840FC
