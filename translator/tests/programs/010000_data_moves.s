; Straight-line data instructions: moves, arithmetic and logic in every
; addressing mode, extended and decimal arithmetic, multiply, register forms.
        org     $010000
        move.l  d0, d1
        add.w   d2, d3
        sub.b   d4, d5
        and.l   d6, d7
        or.w    d0, d2
        eor.b   d1, d3
        cmp.l   d4, d5
        add.l   (a0), d0
        sub.w   2(a1), d1
        and.b   (a2)+, d2
        or.l    -(a3), d3
        cmp.w   4(a0,d1.w), d4
        add.w   d0, (a0)
        sub.l   d1, 6(a1)
        and.w   d2, (a2)+
        or.b    d3, -(a3)
        eor.l   d4, 8(a0,a1.l)
        add.w   a1, d6
        sub.l   a2, d7
        addi.w  #$1234, d0
        subi.l  #$12345678, (a0)
        andi.b  #$F0, d1
        ori.w   #$8001, 10(a1)
        eori.l  #$FFFF0000, d2
        cmpi.b  #$7F, (a2)
        cmpi.l  #$100, d3
        addq.l  #3, d3
        subq.w  #8, (a0)
        addq.w  #1, a1
        subq.l  #2, a2
        subq.w  #1, a3
        addq.b  #5, -(a7)
        adda.w  d0, a3
        suba.l  (a0), a4
        cmpa.l  a0, a1
        cmpa.w  #$4000, a2
        adda.l  #$10, a5
        suba.w  #$10, a6
        addx.l  d0, d1
        subx.w  d2, d3
        addx.b  -(a0), -(a1)
        subx.l  -(a2), -(a3)
        abcd    d0, d1
        sbcd    -(a0), -(a1)
        sbcd    d2, d3
        nbcd    d2
        nbcd    (a1)
        cmpm.w  (a0)+, (a1)+
        cmpm.b  (a7)+, (a7)+
        neg.l   d0
        negx.w  (a0)
        negx.l  d5
        not.b   d1
        clr.w   2(a1)
        clr.l   d4
        tst.l   d2
        tst.b   (a3)+
        mulu.w  d0, d1
        muls.w  (a0), d2
        mulu.w  #$FFFF, d3
        ext.w   d3
        ext.l   d4
        swap    d5
        exg     d0, d1
        exg     a0, a1
        exg     d2, a2
        move.w  $1234.w, d0
        move.b  $100010.l, d0
        move.w  d0, $100020.l
        move.l  #$12345678, -(a7)
        move.l  (a7)+, d6
        move.b  d1, -(a7)
        move.b  (a7)+, d2
        move.w  $010000(pc), d7
        move.b  $0100C8(pc,d0.w), d1
        move.l  (a0)+, (a1)+
        move.w  -(a0), 2(a1,d2.l)
        move.b  #$80, (a2)
        move.l  d3, -(a4)
        movea.w d0, a6
        movea.l (a0), a5
        moveq   #-1, d0
        lea     4(a0,d1.w), a2
        lea     $010004(pc), a3
        rts
