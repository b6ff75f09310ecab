; banked data read as code: a line-F word, and further on a byte copy and a
; bit test before a branch back to it
        org     $2BC88A
        .word   $F000                   ; 2BC88A line F
        filler  24                      ; 2BC88C
        move.b  d6, d0                  ; 2BC8A4
        btst    d2, d5                  ; 2BC8A6
        bra.s   $2BC88A                 ; 2BC8A8
