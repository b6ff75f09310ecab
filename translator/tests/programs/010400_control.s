; Control flow: a counted loop with an entry inside it, a backward Bcc, forward
; branches, and every way out of a routine.
        org     $010400
        move.w  #20, d0
loop:
        add.l   d1, d2
inner:
        addq.w  #1, d3
        dbra    d0, loop
        tst.b   d3
        bpl.s   ahead
        subq.b  #1, d4
        bne.s   loop
ahead:
        cmpi.w  #$1000, d5
        bhi.w   $010600
        btst    #0, d6
        beq.s   no_bsr
        bsr.w   no_bsr
no_bsr:
        btst    #1, d6
        beq.s   no_jsr
        jsr     $010600.l
no_jsr:
        btst    #2, d6
        beq.s   no_jsr_an
        jsr     (a0)
no_jsr_an:
        btst    #3, d6
        beq.s   no_jmp
        jmp     4(a1)
no_jmp:
        btst    #4, d6
        beq.s   no_rte
        rte
no_rte:
        btst    #5, d6
        beq.s   no_rtr
        rtr
no_rtr:
        btst    #6, d6
        bne.w   far_out
        btst    #7, d6
        beq.s   done
self:
        bra.s   self
done:
        rts
far_out:
        jmp     $C00400.l
