; command sequence matcher: record matched, step and scan counting, next record
        org     $011D98
        filler  2                      ; 011D98 the code starts at 011D9A
        move.w  d0, d1                 ; 011D9A
        move.w  d0, d2                 ; 011D9C
        lsr.w   #2, d1                 ; 011D9E
        andi.w  #3, d2                 ; 011DA0
        add.w   d2, d2                 ; 011DA4
        bset    d2, (a1,d1.w)          ; 011DA6
        move.w  d0, d1                 ; 011DAA
        add.w   d1, d1                 ; 011DAC
        addq.w  #1, d1                 ; 011DAE
        movea.l d4, a0                 ; 011DB0
        move.b  $66E8(a5), 4(a0,d1.w)  ; 011DB2
        bra.w   $011DC2                ; 011DB8
        subq.l  #2, a6                 ; 011DBC
        dbra    d2, $011D66            ; 011DBE
        movea.l d3, a0                 ; 011DC2
        movea.l d4, a2                 ; 011DC4
        addq.w  #1, d0                 ; 011DC6
        bra.w   $011D0E                ; 011DC8
        rts                            ; 011DCC
