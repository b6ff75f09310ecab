; tile-map layer row: copy a row of cells into the work list, then write it to the sprites' tile maps
        org     $007574
        filler  2                       ; 007574
        .word   $00A0                   ; 007576
        adda.w  d2, a3                  ; 007578
        moveq   #25, d6                 ; 00757A
        lea     $6060(a5), a2           ; 00757C
        move.l  0(a3,d1.w), (a2)+       ; 007580
        addi.w  #$40, d1                ; 007584
        andi.w  #$3C0, d1               ; 007588
        bne.w   $0075C2                 ; 00758C
        movea.l 128(a4), a0             ; 007590
        addq.w  #1, $6058(a5)           ; 007594
        move.w  $6058(a5), d0           ; 007598
        cmp.w   $7A(a4), d0             ; 00759C
        bcs.s   $0075A8                 ; 0075A0
        clr.w   $6058(a5)               ; 0075A2
        moveq   #0, d0                  ; 0075A6
        adda.w  d0, a0                  ; 0075A8
        adda.w  $605A(a5), a0           ; 0075AA
        nop                             ; 0075AE
        moveq   #0, d0                  ; 0075B0
        move.b  (a0), d0                ; 0075B2
        lsl.l   #8, d0                  ; 0075B4
        add.l   d0, d0                  ; 0075B6
        add.l   d0, d0                  ; 0075B8
        movea.l 132(a4), a3             ; 0075BA
        adda.w  d2, a3                  ; 0075BE
        adda.l  d0, a3                  ; 0075C0
        dbra    d6, $007580             ; 0075C2
        lea     $6060(a5), a0           ; 0075C6
        moveq   #25, d6                 ; 0075CA
        move.l  #$00010000, d5          ; 0075CC
        move.w  $605C(a5), d3           ; 0075D2
        add.w   $605E(a5), d3           ; 0075D6
        move.w  $605E(a5), d2           ; 0075DA
        lsr.w   #6, d2                  ; 0075DE
        addq.w  #1, d2                  ; 0075E0
        cmp.w   $78(a4), d2             ; 0075E2
        bhi.s   $007602                 ; 0075E6
        move.w  d3, d2                  ; 0075E8
        swap    d3                      ; 0075EA
        clr.w   d4                      ; 0075EC
        move.w  (a0), d3                ; 0075EE
        move.l  d3, $3C0000.l           ; 0075F0
        add.l   d5, d3                  ; 0075F6
        move.w  2(a0), d3               ; 0075F8
        move.l  d3, $3C0000.l           ; 0075FC
        addq.l  #4, a0                  ; 007602
        addi.w  #$40, $605E(a5)         ; 007604
        andi.w  #$7C0, $605E(a5)        ; 00760A
        dbra    d6, $0075D2             ; 007610
        rts                             ; 007614
