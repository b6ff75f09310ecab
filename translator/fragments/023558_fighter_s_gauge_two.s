; a fighter's gauge: two cell words from a character table, a cap cell, the end word
        org     $023558
        adda.w  d0, a3                 ; 023558
        move.b  #$4B, d4               ; 02355A
        move.w  $13A(a4), d1           ; 02355E
        moveq   #0, d2                 ; 023562
        lea     $023602(pc), a0        ; 023564
        move.b  (a0,d5.w), d2          ; 023568
        cmp.w   d1, d2                 ; 02356C
        bge.s   $023572                ; 02356E
        move.w  d2, d1                 ; 023570
        adda.w  d1, a1                 ; 023572
        cmpi.w  #$20, $138(a4)         ; 023574
        bgt.s   $023580                ; 02357A
        addi.b  #$10, d4               ; 02357C
        move.b  d4, d0                 ; 023580
        lsl.w   #8, d0                 ; 023582
        move.b  (a1)+, d0              ; 023584
        tst.b   d3                     ; 023586
        beq.s   $02358E                ; 023588
        addi.b  #$20, d0               ; 02358A
        move.w  d0, (a2)+              ; 02358E
        addi.w  #$10, d0               ; 023590
        move.w  d0, (a3)+              ; 023594
        lea     $67F0(a5), a2          ; 023596
        lea     $680C(a5), a3          ; 02359A
        move.w  #$4CEE, d0             ; 02359E
        btst    #0, $170(a4)           ; 0235A2
        bne.s   $0235B6                ; 0235A8
        lea     $679C(a5), a2          ; 0235AA
        lea     $67B8(a5), a3          ; 0235AE
        move.w  #$4BEE, d0             ; 0235B2
        cmpi.w  #$32, $138(a4)         ; 0235B6
        bgt.s   $0235C6                ; 0235BC
        andi.w  #$0FFF, d0             ; 0235BE
        ori.w   #$5000, d0             ; 0235C2
        move.w  d0, (a2)+              ; 0235C6
        addi.w  #$10, d0               ; 0235C8
        move.w  d0, (a3)+              ; 0235CC
        lea     $679A(a5), a2          ; 0235CE
        tst.b   $170(a4)               ; 0235D2
        beq.s   $0235DC                ; 0235D6
        lea     $67D4(a5), a2          ; 0235D8
        move.w  #$FFFF, (a2)           ; 0235DC
        rts                            ; 0235E0
