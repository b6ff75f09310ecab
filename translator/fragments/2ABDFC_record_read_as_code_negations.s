; palette record read as code: D0.b := D1.b, D1.b |= $5A, the word at A0 + A7.w - 16 negated
; with extend, D0.b negated with extend (only its X stays), D0.b := D1.b, then on into the OR
; at $2ABE0A
        org     $2ABDFC
        move.b  d1, d0                 ; 2ABDFC
        ori.b   #$5A, d1               ; 2ABDFE
        .word   $4070,$F0F0            ; 2ABE02 negx.w -16(a0,a7.w)
        negx.b  d0                     ; 2ABE06
        move.b  d1, d0                 ; 2ABE08
