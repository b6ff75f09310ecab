; palette record read as code: D0.b |= $0A and a line-F word; further on D7 := -48, D0 :=
; D1.b zero-extended, a bit test, a no-op, D0.b |= $B1, three exchanges of a register with
; itself and the branch back to $2840E0
        org     $2840E0
        ori.b   #$0A, d0               ; 2840E0
        .word   $F000                  ; 2840E4 line F
        filler  2                      ; 2840E6
        moveq   #-48, d7               ; 2840E8
        moveq   #0, d0                 ; 2840EA
        move.b  d1, d0                 ; 2840EC
        btst    d2, d0                 ; 2840EE
        nop                            ; 2840F0
        ori.b   #$B1, d0               ; 2840F2
        exg     d1, d1                 ; 2840F6
        exg     d3, d3                 ; 2840F8
        exg     d5, d5                 ; 2840FA
        bra.s   $2840E0                ; 2840FC
