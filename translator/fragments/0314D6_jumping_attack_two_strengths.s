; jumping attack in two strengths
        org     $0314D4
        filler  2                      ; 0314D4 the code starts at 0314D6
        ori.b   #$EF, (a6)+            ; 0314D6
        move.w  #106, 246(a4)          ; 0314DA
        move.w  #142, 210(a4)          ; 0314E0
        move.w  #144, 212(a4)          ; 0314E6
        move.w  #147, 216(a4)          ; 0314EC
        move.l  #$00040000, 80(a4)     ; 0314F2
        move.l  #$00040000, 88(a4)     ; 0314FA
        move.l  #$00006000, 92(a4)     ; 031502
        btst    #5, 420(a4)            ; 03150A
        bne.w   $031550                ; 031510
        move.b  #7, 264(a4)            ; 031514
        move.b  #31, 239(a4)           ; 03151A
        move.w  #143, 210(a4)          ; 031520
        move.w  #145, 212(a4)          ; 031526
        move.w  #146, 214(a4)          ; 03152C
        move.w  #148, 216(a4)          ; 031532
        move.l  #$00060000, 80(a4)     ; 031538
        move.l  #$00060000, 88(a4)     ; 031540
        move.l  #$00006000, 92(a4)     ; 031548
        jsr     $12CB0.l               ; 031550
        btst    #0, 49(a4)             ; 031556
        bne.w   $031564                ; 03155C
        neg.l   80(a4)                 ; 031560
        move.l  #$0003156A, (a4)       ; 031564
        move.w  210(a4), 114(a4)       ; 03156A
        move.w  #$FFFF, 120(a4)        ; 031570
        jsr     $4D50.l                ; 031576
        move.l  #$00031582, (a4)       ; 03157C
        tst.b   124(a4)                ; 031582
        bpl.w   $0310D6                ; 031586
        move.w  #$0538, d0             ; 03158A
        jsr     $6AA8.w                ; 03158E
        move.w  212(a4), 114(a4)       ; 031592
        move.w  #$FFFF, 120(a4)        ; 031598
        jsr     $4D50.l                ; 03159E
        move.l  #$000315EA, (a4)       ; 0315A4
        btst    #5, 420(a4)            ; 0315AA
        bne.w   $0315EA                ; 0315B0
        move.l  #$000315BA, (a4)       ; 0315B4
        jsr     $11600.l               ; 0315BA
        cmpi.w  #50, 188(a4)           ; 0315C0
        bcs.w   $0315D2                ; 0315C6
        tst.b   124(a4)                ; 0315CA
        bpl.w   $0315EA                ; 0315CE
        move.w  214(a4), 114(a4)       ; 0315D2
        move.w  #$FFFF, 120(a4)        ; 0315D8
        jsr     $4D50.l                ; 0315DE
        move.l  #$000315EA, (a4)       ; 0315E4
        jsr     $1AD58.l               ; 0315EA
