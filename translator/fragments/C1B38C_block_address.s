; Appends one of two command block addresses to the system fix-layer list.
        org     $C1B38C
        addq.b  #1, $AC2(a5)            ; C1B38C lock
        movea.l $ABE(a5), a0            ; C1B390 list end
        lea     $C1B3CA(pc), a1         ; C1B394
        tst.b   -$7FBA(a4)              ; C1B398
        beq.s   store                   ; C1B39C
        lea     $C1B3AE(pc), a1         ; C1B39E
store:
        move.l  a1, (a0)+               ; C1B3A2
        move.l  a0, $ABE(a5)            ; C1B3A4
        subq.b  #1, $AC2(a5)            ; C1B3A8
        rts                             ; C1B3AC
