; Height-test branch of the random decision.
        org     $026B9C
        filler  2                       ; 026B9C the fragment starts at 026B9E
        clr.b   $5AEE(a5)               ; 026B9E
        bsr.w   $026C00                 ; 026BA2 height difference test
        beq.s   $026BB0                 ; 026BA6
        move.b  #$FF, 369(a4)           ; 026BA8
        rts                             ; 026BAE
        move.b  #10, 369(a4)            ; 026BB0
        tst.w   88(a4)                  ; 026BB6
        bpl.s   $026BC0                 ; 026BBA
        addq.b  #3, 369(a4)             ; 026BBC
        bsr.s   $026C40                 ; 026BC0 level
        lea     $026B5C(pc,d0.w), a1    ; 026BC2 threshold row
        jsr     $002B2C.l               ; 026BC6 random byte
        cmp.b   (a1)+, d0               ; 026BCC
        bcs.s   $026BE2                 ; 026BCE below t0: unchanged
        cmp.b   (a1)+, d0               ; 026BD0
        bcs.s   $026BEE                 ; 026BD2
        cmp.b   (a1)+, d0               ; 026BD4
        bcs.s   $026BE4                 ; 026BD6
        cmp.b   (a1)+, d0               ; 026BD8
        bcs.s   $026BEA                 ; 026BDA
        addq.b  #2, 369(a4)             ; 026BDC
        rts                             ; 026BE0
        rts                             ; 026BE2
        addq.b  #1, 369(a4)             ; 026BE4
        rts                             ; 026BE8
        addq.b  #1, 369(a4)             ; 026BEA
        move.b  #1, $5AEE(a5)           ; 026BEE
        rts                             ; 026BF4
