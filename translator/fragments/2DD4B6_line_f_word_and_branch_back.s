; banked data read as code: a line-F word, and further on a byte copy and a
; bit test before a branch back to it
        org     $2DD4B6
        .word   $FF00                   ; 2DD4B6 line F
        filler  22                      ; 2DD4B8
        move.b  d6, d0                  ; 2DD4CE
        btst    #0, d3                  ; 2DD4D0
        bra.s   $2DD4B6                 ; 2DD4D4
