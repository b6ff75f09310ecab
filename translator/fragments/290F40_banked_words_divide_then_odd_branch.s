; banked data run as code: D1.b to -(A0), D1.b |= $12, an unsigned divide of D0 by D0.w, then a branch to the odd $291F4D
        org     $290F40
        move.b  d1, -(a0)               ; 290F40
        ori.b   #$12, d1                ; 290F42
        btst    d2, d0                  ; 290F46
        divu.w  d0, d0                  ; 290F48
        .word   $6000, $1001           ; 290F4A bra.w $291F4D
