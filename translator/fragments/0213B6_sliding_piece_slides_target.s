; sliding piece: slides to a target, counts its arrival in the parent, waits, slides again, ends
        org     $0213B4
        filler  2                      ; 0213B4 the code starts at 0213B6
        move.l  198(a4), d0            ; 0213B6
        add.l   d0, 80(a4)             ; 0213BA
        move.w  80(a4), d0             ; 0213BE
        add.w   d0, 36(a4)             ; 0213C2
        move.w  194(a4), d0            ; 0213C6
        tst.b   209(a4)                ; 0213CA
        bne.s   $0213DA                ; 0213CE
        cmp.w   36(a4), d0             ; 0213D0
        bgt.w   $021500                ; 0213D4
        bra.s   $0213E2                ; 0213D8
        cmp.w   36(a4), d0             ; 0213DA
        blt.w   $021500                ; 0213DE
        move.w  d0, 36(a4)             ; 0213E2
        movea.l 132(a4), a0            ; 0213E6
        addq.b  #1, 208(a0)            ; 0213EA
        move.l  #$000213F4, (a4)       ; 0213EE
        movea.l 132(a4), a0            ; 0213F4
        cmpi.b  #2, 208(a0)            ; 0213F8
        bne.w   $021500                ; 0213FE
        clr.w   210(a4)                ; 021402
        move.l  #$0002140C, (a4)       ; 021406
        subq.w  #1, 210(a4)            ; 02140C
        bpl.w   $021500                ; 021410
        movea.l 132(a4), a0            ; 021414
        addq.b  #1, 209(a0)            ; 021418
        move.w  #0, 210(a4)            ; 02141C
        move.l  #$00021428, (a4)       ; 021422
        subq.w  #1, 210(a4)            ; 021428
        bpl.w   $021500                ; 02142C
        move.l  #$FFFE0000, 80(a1)     ; 021430
        move.l  #$FFFF0000, 198(a1)    ; 021438
        tst.b   209(a4)                ; 021440
        beq.s   $021456                ; 021444
        move.l  #$00020000, 80(a1)     ; 021446
        move.l  #$00010000, 198(a1)    ; 02144E
        move.l  #$0002145C, (a4)       ; 021456
        move.l  198(a4), d0            ; 02145C
        add.l   d0, 80(a4)             ; 021460
        move.w  80(a4), d0             ; 021464
        add.w   d0, 36(a4)             ; 021468
        move.w  196(a4), d0            ; 02146C
        tst.b   209(a4)                ; 021470
        bne.s   $021480                ; 021474
        cmp.w   36(a4), d0             ; 021476
        blt.w   $021500                ; 02147A
        bra.s   $021488                ; 02147E
        cmp.w   36(a4), d0             ; 021480
        bgt.w   $021500                ; 021484
        move.w  d0, 36(a4)             ; 021488
        clr.w   210(a4)                ; 02148C
        move.w  196(a4), 36(a4)        ; 021490
        move.l  #$0002149C, (a4)       ; 021496
        subq.w  #1, 210(a4)            ; 02149C
        bpl.w   $021500                ; 0214A0
        movea.l 132(a4), a0            ; 0214A4
        addq.b  #1, 209(a0)            ; 0214A8
        move.l  #$000214B2, (a4)       ; 0214AC
        movea.l 132(a4), a0            ; 0214B2
        cmpi.b  #4, 209(a0)            ; 0214B6
        bne.w   $021500                ; 0214BC
        move.l  #$000214C6, (a4)       ; 0214C0
        movea.l 132(a4), a0            ; 0214C6
        tst.b   58(a0)                 ; 0214CA
        beq.w   $021500                ; 0214CE
        cmpi.b  #$FF, 58(a0)           ; 0214D2
        beq.s   $0214E2                ; 0214D8
        move.b  58(a0), 58(a4)         ; 0214DA
        bra.s   $021500                ; 0214E0
        move.b  #$FE, 58(a4)           ; 0214E2
        move.l  #$000214EE, (a4)       ; 0214E8
        movea.l 132(a4), a0            ; 0214EE
        cmpi.b  #7, 209(a0)            ; 0214F2
        bne.w   $021500                ; 0214F8
        jmp     $2C2C.w                ; 0214FC
        jsr     $4D50.w                ; 021500
