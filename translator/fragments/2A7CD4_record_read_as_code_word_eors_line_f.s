; palette record read as code: word EORs through the address registers, then
; a branch onto a line-F word
        org     $2A7CD4
        eor.w   d0, (a0)                ; 2A7CD4
        eor.w   d1, (a1)                ; 2A7CD6
        eor.w   d2, (a2)                ; 2A7CD8
        eor.w   d3, (a3)                ; 2A7CDA
        eor.w   d4, (a4)                ; 2A7CDC
        eor.w   d5, (a5)                ; 2A7CDE
        eor.w   d6, (a6)                ; 2A7CE0
        bra.w   $2A7D92                 ; 2A7CE2
        filler  172                     ; 2A7CE6
        .word   $F000                   ; 2A7D92 line F
