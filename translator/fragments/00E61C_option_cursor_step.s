; option cursor: the saved registers back, the cursor stepped down (up with
; bit 0 of D0), kept in 0-4, then the label print
        org     $00E61C
        movem.l (a7)+, d0-d1/a0         ; 00E61C
        addq.b  #1, 210(a4)             ; 00E620 cursor down
        andi.b  #1, d0                  ; 00E624
        beq.s   $00E62E                 ; 00E628
        subq.b  #2, 210(a4)             ; 00E62A cursor up
        tst.b   210(a4)                 ; 00E62E
        bpl.s   $00E63A                 ; 00E632
        move.b  #4, 210(a4)             ; 00E634 wrapped to the last
        cmpi.b  #4, 210(a4)             ; 00E63A
        bls.s   $00E646                 ; 00E640
        clr.b   210(a4)                 ; 00E642 wrapped to the first
