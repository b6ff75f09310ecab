; palette record read as code: an illegal word; further on D5.b := D1.b, an add of 0 that
; clears X, two squares of D0.w, D7 := -2, an exchange of D1 and D2 and back, a no-op and
; the branch back onto the illegal word
        org     $277156
        .word   $4AFC                  ; 277156 illegal
        filler  8                      ; 277158
        move.b  d1, d5                 ; 277160
        .word   $0605,$0000            ; 277162 addi.b #0,d5
        mulu.w  d0, d0                 ; 277166
        mulu.w  d0, d0                 ; 277168
        moveq   #-2, d7                ; 27716A
        exg     d1, d2                 ; 27716C
        exg     d1, d2                 ; 27716E
        nop                            ; 277170
        bra.s   $277156                ; 277172
