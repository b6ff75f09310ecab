; bonus tally: the word at $01F65C (operand of the clear of A5+$6784) decodes as a branch back to $01F5E2
        org     $01F65C
        beq.s   $01F5E2                ; 01F65C
        move.b  $2836(a5), $6786(a5)   ; 01F65E
        lea     $6788(a5), a2          ; 01F664
        lea     4(a6), a1              ; 01F668
        moveq   #0, d0                 ; 01F66C
        add.w   d0, d0                 ; 01F66E
        abcd    -(a2), -(a1)           ; 01F670
        abcd    -(a2), -(a1)           ; 01F672
        abcd    -(a2), -(a1)           ; 01F674
        abcd    -(a2), -(a1)           ; 01F676
        move.w  $138(a0), d0           ; 01F678
        divu    #100, d0               ; 01F67C
        clr.l   $6784(a5)              ; 01F680
        clr.w   $6788(a5)              ; 01F684
        lsl.w   #4, d0                 ; 01F688
        move.b  d0, $6786(a5)          ; 01F68A
        swap    d0                     ; 01F68E
        divu    #10, d0                ; 01F690
        add.b   d0, $6786(a5)          ; 01F694
        swap    d0                     ; 01F698
        lsl.w   #4, d0                 ; 01F69A
        move.b  d0, $6787(a5)          ; 01F69C
        tst.b   $6787(a5)              ; 01F6A0
        beq.s   $01F6C6                ; 01F6A4
        clr.b   $6787(a5)              ; 01F6A6
        move.l  #$00000100, $6788(a5)  ; 01F6AA
        lea     $6788(a5), a0          ; 01F6B2
        moveq   #0, d0                 ; 01F6B6
        add.w   d0, d0                 ; 01F6B8
        lea     $678C(a5), a1          ; 01F6BA
        abcd    -(a1), -(a0)           ; 01F6BE
        abcd    -(a1), -(a0)           ; 01F6C0
        abcd    -(a1), -(a0)           ; 01F6C2
        abcd    -(a1), -(a0)           ; 01F6C4
        lea     8(a6), a1              ; 01F6C6
        moveq   #0, d0                 ; 01F6CA
        add.w   d0, d0                 ; 01F6CC
        lea     $6788(a5), a0          ; 01F6CE
        abcd    -(a0), -(a1)           ; 01F6D2
        abcd    -(a0), -(a1)           ; 01F6D4
        abcd    -(a0), -(a1)           ; 01F6D6
        abcd    -(a0), -(a1)           ; 01F6D8
        btst    #6, $283A(a5)          ; 01F6DA
        beq.s   $01F6EA                ; 01F6E0
        addi.l  #$00010000, 8(a6)      ; 01F6E2
        rts                            ; 01F6EA
