; Instructions with fixed costs, each one an entry: running from one entry and
; from the next differ by exactly the cost of the instruction between them.
        org     $010700
        move.w  d0, d1
        move.w  8(a0), 8(a1)
        move.l  (a0), -(a1)
        move.w  #$1234, $100000.l
        movea.l 16(a0), a2
        moveq   #1, d2
        lsl.w   #7, d3
        asr.l   #1, d4
        mulu.w  d0, d5
        addi.l  #$10000, d6
        cmpi.l  #$5, d7
        andi.l  #$FF, d0
        lea     4(a0), a3
        pea     (a0)
        movem.l d0-d1, -(a7)
        movem.w (a7)+, d0-d3
        clr.l   d1
        sne     d2
        st      d2
        btst    #1, d0
        bclr    d1, d2
        exg     d0, d1
        swap    d0
        ext.w   d0
        nop
        move.w  (a0), ccr
        ori.b   #$1, ccr
        add.w   d0, 2(a1)
        eor.l   d1, d2
        tst.b   (a0)+
        move.w  sr, d3
        rts
