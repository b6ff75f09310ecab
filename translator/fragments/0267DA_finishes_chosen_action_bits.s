; finishes the chosen action when bits 1 and 2 of byte +244 are both set (tails shared with the bit-2 test at $0267EA)
        org     $0267D8
        filler  2                      ; 0267D8 the code starts at 0267DA
        move.b  $F4(a4), d0            ; 0267DA
        andi.b  #6, d0                 ; 0267DE
        cmpi.b  #6, d0                 ; 0267E2
        beq.s   $0267F2                ; 0267E6
        bra.s   $026804                ; 0267E8
        filler  8                      ; 0267EA
        subq.b  #1, $16E(a4)           ; 0267F2
        clr.b   $174(a4)               ; 0267F6
        andi.b  #$E0, $F4(a4)          ; 0267FA
        moveq   #0, d0                 ; 026800
        rts                            ; 026802
        moveq   #-1, d0                ; 026804
        rts                            ; 026806
