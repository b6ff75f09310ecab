; table record read as code: a word from (A4)+ stored as a byte at (A0), a word from (A5)+ masked
; with D3 and a division of D0 by it, then a word popped into D3, leading into the record at
; $2F4C7E
        org     $2F4C72
        move.w  (a4)+, d2              ; 2F4C72
        move.b  d2, (a0)               ; 2F4C74
        move.w  (a5)+, d1              ; 2F4C76
        and.w   d3, d1                 ; 2F4C78
        divu.w  d1, d0                 ; 2F4C7A
        move.w  (a7)+, d3              ; 2F4C7C
