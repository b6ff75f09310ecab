; finishes the chosen action when bits 1 and 2 of byte +244 are both set
        org     $0267D8
        filler  2                      ; 0267D8 the code starts at 0267DA
        move.b  $F4(a4), d0            ; 0267DA
        andi.b  #6, d0                 ; 0267DE
        cmpi.b  #6, d0                 ; 0267E2
        beq.s   $0267EC                ; 0267E6
        moveq   #-1, d0                ; 0267E8
        rts                            ; 0267EA
        subq.b  #1, $16E(a4)           ; 0267EC
        clr.b   $174(a4)               ; 0267F0
        andi.b  #$E0, $F4(a4)          ; 0267F4
        moveq   #0, d0                 ; 0267FA
        rts                            ; 0267FC
