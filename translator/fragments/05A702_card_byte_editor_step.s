; memory-card byte editor, one frame: outside edit mode the field selector moves
; the first record shown (0 to $F8) or the block (0 to 31); in edit mode the
; column and row move the cursor, scrolling one record at the window's edges;
; the 16 bytes under the cursor are fetched, the byte changed by the buttons,
; copied or pasted, and written back
        org     $05A702
        andi.w  #1, 328(a4)             ; 05A702
        move.b  $5A43(a5), d0           ; 05A708
        bsr.w   $05B7B4                 ; 05A70C
        tst.w   328(a4)                 ; 05A710
        bne.w   $05A74A                 ; 05A714
        add.w   d1, 326(a4)             ; 05A718
        andi.w  #1, 326(a4)             ; 05A71C
        bne.s   $05A73E                 ; 05A722
        add.w   d2, 322(a4)             ; 05A724
        bpl.s   $05A72E                 ; 05A728
        clr.w   322(a4)                 ; 05A72A
        cmpi.w  #$00F8, 322(a4)         ; 05A72E
        bls.s   $05A73C                 ; 05A734
        move.w  #$00F8, 322(a4)         ; 05A736
        rts                             ; 05A73C
        add.w   d2, 320(a4)             ; 05A73E
        andi.w  #$001F, 320(a4)         ; 05A742
        rts                             ; 05A748
        add.w   d0, 324(a4)             ; 05A74A
        andi.w  #3, 324(a4)             ; 05A74E
        add.w   d1, 326(a4)             ; 05A754
        bpl.s   $05A768                 ; 05A758
        subq.w  #1, 322(a4)             ; 05A75A
        bpl.s   $05A764                 ; 05A75E
        clr.w   322(a4)                 ; 05A760
        clr.w   326(a4)                 ; 05A764
        cmpi.w  #7, 326(a4)             ; 05A768
        bls.s   $05A788                 ; 05A76E
        addq.w  #1, 322(a4)             ; 05A770
        cmpi.w  #$00F8, 322(a4)         ; 05A774
        bls.s   $05A782                 ; 05A77A
        move.w  #$00F8, 322(a4)         ; 05A77C
        move.w  #7, 326(a4)             ; 05A782
        lea     $834000.l, a0           ; 05A788
        moveq   #0, d0                  ; 05A78E
        move.w  320(a4), d0             ; 05A790
        lsl.l   #8, d0                  ; 05A794
        add.l   d0, d0                  ; 05A796
        add.l   d0, d0                  ; 05A798
        adda.l  d0, a0                  ; 05A79A
        moveq   #0, d0                  ; 05A79C
        move.w  322(a4), d0             ; 05A79E
        add.w   326(a4), d0             ; 05A7A2
        add.w   d0, d0                  ; 05A7A6
        add.w   d0, d0                  ; 05A7A8
        adda.w  d0, a0                  ; 05A7AA
        bsr.w   $05B7F6                 ; 05A7AC
        move.w  324(a4), d0             ; 05A7B0
        add.b   d2, 0(a1,d0.w)          ; 05A7B4
        btst    #1, $5A70(a5)           ; 05A7B8
        bne.s   $05A7CE                 ; 05A7BE
        btst    #0, $5A70(a5)           ; 05A7C0
        beq.s   $05A7CE                 ; 05A7C6
        move.b  $689C(a5), 0(a1,d0.w)   ; 05A7C8
        btst    #3, $5A70(a5)           ; 05A7CE
        beq.s   $05A7F2                 ; 05A7D4
        btst    #5, $5A58(a5)           ; 05A7D6
        beq.s   $05A7E4                 ; 05A7DC
        move.b  $689D(a5), 0(a1,d0.w)   ; 05A7DE
        btst    #4, $5A58(a5)           ; 05A7E4
        beq.s   $05A7F2                 ; 05A7EA
        move.b  0(a1,d0.w), $689D(a5)   ; 05A7EC
        move.b  0(a1,d0.w), $689C(a5)   ; 05A7F2
        bsr.w   $05B818                 ; 05A7F8
        rts                             ; 05A7FC
