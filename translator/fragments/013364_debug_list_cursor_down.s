; Debug menu list cursor: down by one, the value byte up or down by one
; (through the value address from $0133EE), or the page left.
        org     $013364
        btst    #3, 3(a6)               ; 013364 down by one
        beq.w   $0133B4                 ; 01336A
        addq.b  #1, 4(a1)               ; 01336E
        move.b  (a2), d0                ; 013372
        cmp.b   4(a1), d0               ; 013374
        bhi.w   $013382                 ; 013378
        subq.b  #1, 4(a1)               ; 01337C
        rts                             ; 013380
        addq.b  #1, 5(a1)               ; 013382
        move.b  1(a2), d1               ; 013386
        cmp.b   5(a1), d1               ; 01338A
        bhi.w   $013060                 ; 01338E
        subq.b  #1, 5(a1)               ; 013392
        move.b  2(a2), d0               ; 013396
        add.b   d0, 6(a1)               ; 01339A
        move.b  (a2), d1                ; 01339E
        move.b  1(a2), d2               ; 0133A0
        sub.b   d2, d1                  ; 0133A4
        cmp.b   6(a1), d1               ; 0133A6
        bcc.w   $013060                 ; 0133AA
        sub.b   d0, 6(a1)               ; 0133AE
        rts                             ; 0133B2
        btst    #4, 3(a6)               ; 0133B4 value up
        beq.w   $0133C8                 ; 0133BA
        bsr.w   $0133EE                 ; 0133BE value address
        nop                             ; 0133C2
        addq.b  #1, (a2)                ; 0133C4
        rts                             ; 0133C6
        btst    #5, 3(a6)               ; 0133C8 value down
        beq.w   $0133DC                 ; 0133CE
        bsr.w   $0133EE                 ; 0133D2
        nop                             ; 0133D6
        subq.b  #1, (a2)                ; 0133D8
        rts                             ; 0133DA
        btst    #7, 3(a6)               ; 0133DC leave the page
        beq.w   $013060                 ; 0133E2
        clr.b   $66C7(a5)               ; 0133E6
        rts                             ; 0133EA
