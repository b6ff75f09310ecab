; bonus tally: the word at $01F65C (operand of the clear of A5+$6784) decodes as a branch back to $01F5E2
        org     $01F65C
        beq.s   $01F5E2                ; 01F65C
        move.b  $2836(a5), $6786(a5)   ; 01F65E
        lea     4(a6), a1              ; 01F664
        sub.l   d0, d0                 ; 01F668
        lea     $6788(a5), a2          ; 01F66A
        abcd    -(a2), -(a1)           ; 01F66E
        abcd    -(a2), -(a1)           ; 01F670
        abcd    -(a2), -(a1)           ; 01F672
        abcd    -(a2), -(a1)           ; 01F674
        move.w  $138(a0), d0           ; 01F676
        divu    #100, d0               ; 01F67A
        clr.l   $6784(a5)              ; 01F67E
        clr.w   $6788(a5)              ; 01F682
        lsl.w   #4, d0                 ; 01F686
        move.b  d0, $6786(a5)          ; 01F688
        swap    d0                     ; 01F68C
        divu    #10, d0                ; 01F68E
        add.b   d0, $6786(a5)          ; 01F692
        swap    d0                     ; 01F696
        lsl.w   #4, d0                 ; 01F698
        move.b  d0, $6787(a5)          ; 01F69A
        tst.b   $6787(a5)              ; 01F69E
        beq.s   $01F6C2                ; 01F6A2
        clr.b   $6787(a5)              ; 01F6A4
        move.l  #$00000100, $6788(a5)  ; 01F6A8
        lea     $6788(a5), a0          ; 01F6B0
        sub.l   d0, d0                 ; 01F6B4
        lea     $678C(a5), a1          ; 01F6B6
        abcd    -(a1), -(a0)           ; 01F6BA
        abcd    -(a1), -(a0)           ; 01F6BC
        abcd    -(a1), -(a0)           ; 01F6BE
        abcd    -(a1), -(a0)           ; 01F6C0
        lea     8(a6), a1              ; 01F6C2
        sub.l   d0, d0                 ; 01F6C6
        lea     $6788(a5), a0          ; 01F6C8
        abcd    -(a0), -(a1)           ; 01F6CC
        abcd    -(a0), -(a1)           ; 01F6CE
        abcd    -(a0), -(a1)           ; 01F6D0
        abcd    -(a0), -(a1)           ; 01F6D2
        btst    #6, $283A(a5)          ; 01F6D4
        beq.s   $01F6E4                ; 01F6DA
        addi.l  #$00010000, 8(a6)      ; 01F6DC
        rts                            ; 01F6E4
