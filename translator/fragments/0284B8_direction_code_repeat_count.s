; direction code, repeat count and countdown of a chosen action
        org     $0284B8
        bsr.w   $02677C                ; 0284B8
        move.b  d1, $174(a4)           ; 0284BC
        move.l  a6, -(a7)              ; 0284C0
        bsr.w   $026812                ; 0284C2
        movea.l (a7)+, a6              ; 0284C6
        addq.b  #1, d0                 ; 0284C8
        cmp.b   $173(a4), d0           ; 0284CA
        bge.s   $0284D8                ; 0284CE
        subq.w  #1, $162(a4)           ; 0284D0
        bmi.s   $0284D8                ; 0284D4
        rts                            ; 0284D6
        clr.b   $173(a4)               ; 0284D8
        clr.b   $174(a4)               ; 0284DC
        subq.b  #1, $16E(a4)           ; 0284E0
        rts                            ; 0284E4
