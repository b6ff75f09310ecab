; a fighter's gauge: two cell words from a character table, a cap cell, the end word
        org     $023558
        adda.w  d0, a3                 ; 023558
        move.b  #$4B, d4               ; 02355A
        move.w  $13A(a4), d1           ; 02355E
        moveq   #0, d2                 ; 023562
        lea     $23602.l, a0           ; 023564
        move.b  (a0,d5.w), d2          ; 02356A
        cmp.w   d1, d2                 ; 02356E
        bge.w   $023576                ; 023570
        move.w  d2, d1                 ; 023574
        adda.w  d1, a1                 ; 023576
        cmpi.w  #$20, $138(a4)         ; 023578
        bgt.s   $023584                ; 02357E
        addi.b  #$10, d4               ; 023580
        move.b  d4, d0                 ; 023584
        lsl.w   #8, d0                 ; 023586
        move.b  (a1)+, d0              ; 023588
        tst.b   d3                     ; 02358A
        beq.s   $023592                ; 02358C
        addi.b  #$20, d0               ; 02358E
        move.w  d0, (a2)+              ; 023592
        addi.w  #$10, d0               ; 023594
        move.w  d0, (a3)+              ; 023598
        lea     $67F0(a5), a2          ; 02359A
        lea     $680C(a5), a3          ; 02359E
        move.w  #$4CEE, d0             ; 0235A2
        btst    #0, $170(a4)           ; 0235A6
        bne.s   $0235BA                ; 0235AC
        lea     $679C(a5), a2          ; 0235AE
        lea     $67B8(a5), a3          ; 0235B2
        move.w  #$4BEE, d0             ; 0235B6
        cmpi.w  #$32, $138(a4)         ; 0235BA
        bgt.s   $0235CA                ; 0235C0
        andi.w  #$0FFF, d0             ; 0235C2
        ori.w   #$5000, d0             ; 0235C6
        move.w  d0, (a2)+              ; 0235CA
        addi.w  #$10, d0               ; 0235CC
        move.w  d0, (a3)+              ; 0235D0
        lea     $679A(a5), a2          ; 0235D2
        tst.b   $170(a4)               ; 0235D6
        beq.s   $0235E0                ; 0235DA
        lea     $67D4(a5), a2          ; 0235DC
        move.w  #$FFFF, (a2)           ; 0235E0
        rts                            ; 0235E4
