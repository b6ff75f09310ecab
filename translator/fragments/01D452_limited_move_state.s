; Limited horizontal move: the state $01D458 steps the move; at its limit
; the first auxiliary record's count goes down and the task ends.
        org     $01D452
        move.l  #$0001D458, (a4)        ; 01D452
        bsr.w   $01D542                 ; 01D458 horizontal step with limits
        tst.b   d1                      ; 01D45C
        bne.w   $01D46A                 ; 01D45E still moving
        subq.b  #1, $317F(a5)           ; 01D462
        jmp     $2C2C.w                 ; 01D466 task ends
