; table records read as code: a bit test, a long copy to (A6) and an add of 7, three times, then
; a mask of D3.b, a copy from below A0 and the branch back: a loop with no exit of its own
        org     $2E8118
        btst    d0, d1                 ; 2E8118
        move.l  (a5)+, (a6)            ; 2E811A
        nop                            ; 2E811C
        addq.b  #7, d2                 ; 2E811E
        btst    d0, d1                 ; 2E8120
        move.l  (a6)+, (a6)            ; 2E8122
        nop                            ; 2E8124
        addq.b  #7, d2                 ; 2E8126
        btst    d0, d1                 ; 2E8128
        move.l  (a7)+, (a6)            ; 2E812A
        nop                            ; 2E812C
        addq.b  #7, d1                 ; 2E812E
        andi.b  #3, d3                 ; 2E8130
        move.l  -(a0), (a6)            ; 2E8134
        bra.s   $2E8118                ; 2E8136
