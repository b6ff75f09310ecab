; the current option's text: with Z set option 4 steps down to 3 (the
; compare at $00E440 and the step up from 4 at $00E446 come between), a
; negative option becomes 5, one above 5 becomes 0, then the string of the
; table $06E6A0 for it
        org     $00E430
        bne.s   $00E43E                 ; 00E430
        cmpi.b  #4, 210(a4)             ; 00E432
        bne.s   $00E43E                 ; 00E438
        subq.b  #1, 210(a4)             ; 00E43A
        bra.s   $00E454                 ; 00E43E
        cmpi.b  #3, $27EE(a5)           ; 00E440
        bne.s   $00E454                 ; 00E446
        cmpi.b  #4, 210(a4)             ; 00E448
        bne.s   $00E454                 ; 00E44E
        addq.b  #1, 210(a4)             ; 00E450
        tst.w   210(a4)                 ; 00E454
        bpl.s   $00E460                 ; 00E458
        move.b  #5, 210(a4)             ; 00E45A
        cmpi.b  #5, 210(a4)             ; 00E460
        bls.s   $00E46C                 ; 00E466
        clr.b   210(a4)                 ; 00E468
        moveq   #0, d0                  ; 00E46C
        move.b  210(a4), d0             ; 00E46E
        add.w   d0, d0                  ; 00E472
        add.w   d0, d0                  ; 00E474
        lea     $06E6A0.l, a0           ; 00E476
        movea.l (a0,d0.w), a0           ; 00E47C
        jsr     $6570.w                 ; 00E480 string printer
