; finishes the chosen action when bits 1 and 2 of byte +244 are both set (tails shared with the bit tests at $0267EA and $0267F4)
        org     $0267D8
        filler  2                      ; 0267D8 the code starts at 0267DA
        move.b  $F4(a4), d0            ; 0267DA
        andi.b  #6, d0                 ; 0267DE
        cmpi.b  #6, d0                 ; 0267E2
        beq.s   $0267FC                ; 0267E6
        bra.s   $02680E                ; 0267E8
        filler  18                     ; 0267EA
        subq.b  #1, $16E(a4)           ; 0267FC
        clr.b   $174(a4)               ; 026800
        andi.b  #$E0, $F4(a4)          ; 026804
        moveq   #0, d0                 ; 02680A
        rts                            ; 02680C
        moveq   #-1, d0                ; 02680E
        rts                            ; 026810
