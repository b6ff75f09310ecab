; record words read as code: an endless loop; from $280BDE exchanges rotate D2-D7 up by one
; register and swap A0 with A2 (one exchange of D7 with itself among them), the long at -(A7)
; lowered by 2; from $280BEE A1 and A2 exchanged, the word at A6 - $3AB6 copied to
; A6 + D1.w + 1 (its index word at $280BF4 reads as D0.b := D1.b), D0.b |= $4B, a register
; exchanged with itself, and the branch back to $280BDE
        org     $280BDE
        exg     d2, d3                 ; 280BDE
        exg     d2, d4                 ; 280BE0
        exg     d2, d5                 ; 280BE2
        exg     d2, d6                 ; 280BE4
        exg     d2, d7                 ; 280BE6
        exg     a0, a2                 ; 280BE8
        exg     d7, d7                 ; 280BEA
        subq.l  #2, -(a7)              ; 280BEC
        exg     a1, a2                 ; 280BEE
        move.w  -15030(a6), 1(a6,d1.w) ; 280BF0
        ori.b   #$4B, d0               ; 280BF6
        exg     d0, d0                 ; 280BFA
        bra.s   $280BDE                ; 280BFC
