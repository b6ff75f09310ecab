; table record read as code: D1.b copied to D4.b, 2 subtracted from D3.b with a branch to an odd
; address when the result is below zero, the word at (A0) rotated through X, an OR into D2.b
        org     $2E5C24
        move.b  d1, d4                 ; 2E5C24
        subq.b  #2, d3                 ; 2E5C26
        .word   $6DF9                  ; 2E5C28 blt.s $2E5C23
        roxr.w  (a0)                   ; 2E5C2A
        ori.b   #$04, d2               ; 2E5C2C
