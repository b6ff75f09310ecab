; Shifts and rotates, bit operations, MOVEP, Scc, condition-code and stack
; forms, MOVEM both ways, LINK and UNLK, MOVE USP, CHK and division.
        org     $010200
start:
        asl.w   #3, d0
        asr.l   #8, d1
        lsl.b   #1, d2
        lsr.w   d3, d4
        rol.l   d5, d6
        ror.b   #4, d7
        roxl.w  #2, d0
        roxr.l  d1, d2
        roxr.b  #1, d3
        asl.l   d4, d5
        lsl.l   #2, d6
        asr.b   d0, d1
        asl.w   (a0)
        lsr.w   2(a1)
        roxl.w  (a2)+
        ror.w   -(a3)
        btst    d0, d1
        bchg    #5, d2
        bclr    d3, (a0)
        bset    #7, 3(a1)
        btst    #2, (a2)
        bclr    #33, d4
        movep.w 0(a0), d0
        movep.l d1, 4(a1)
        movep.l 8(a2), d2
        movep.w d3, 1(a3)
        scc     d4
        seq     (a0)
        st      d5
        sf      1(a1)
        move.w  sr, d6
        move.w  sr, (a2)
        move.w  d7, ccr
        andi.b  #$1F, ccr
        ori.b   #$4, ccr
        eori.b  #$A, ccr
        movem.l d0-d3/a0, -(a7)
        movem.w (a7)+, d4-d7
        movem.l d0/a6, 4(a0)
        movem.w 4(a0), d0-d1/a2
        movem.l (a7)+, d0/a0
        link    a6, #-8
        unlk    a6
        pea     4(a0)
        pea     $1234.w
        move.l  usp, a1
        move.l  a2, usp
        nop
        chk.w   d0, d1
        divu.w  d2, d3
        divs.w  #7, d4
        divu.w  (a0), d5
        movem.w $010200(pc), d0-d1
        movem.l 2(a0,d1.w), a3-a4
        dbne    d7, start
        rts
