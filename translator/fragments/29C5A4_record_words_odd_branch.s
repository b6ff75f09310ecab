; record words read as code: D0.b := D1.b, a bit test, D1.b |= $C2, D7 := -2, then a branch
; to the odd $29D5B1
        org     $29C5A4
        move.b  d1, d0                 ; 29C5A4
        btst    d2, d0                 ; 29C5A6
        ori.b   #$C2, d1               ; 29C5A8
        moveq   #-2, d7                ; 29C5AC
        .word   $6000,$1001            ; 29C5AE bra.w $29D5B1
