; palette record read as code: D0.b := D1.b, a bit test, D0.b |= $3C, the open-bus byte at
; $FFF8F8 into D4, then a branch to the odd $27A6A1 whose displacement word $1001 at $2796A0
; reads as D0.b := D1.b
        org     $279692
        move.b  d1, d0                 ; 279692
        btst    d2, d0                 ; 279694
        ori.b   #$3C, d0               ; 279696
        move.b  $F8F8.w, d4            ; 27969A
        .word   $6000                  ; 27969E bra.w $27A6A1 (displacement at $2796A0)
