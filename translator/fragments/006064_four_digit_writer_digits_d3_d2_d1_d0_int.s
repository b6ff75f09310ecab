; four-digit writer: digits D3, D2, D1, D0 into fix-layer cells, leading zeros blank
        org     $006064
        lsr.w   #8, d2                  ; 006064
        andi.w  #$F000, d3              ; 006066 the top nibble of D3 ...
        rol.w   #4, d3                  ; 00606A ... moved down (D3 >> 12)
        lea     $0069AE(pc), a1         ; 00606C its displacement word reads as BCHG D4,D0
        move.w  a0, d4                  ; 006070
        swap    d4                      ; 006072
        cmpi.b  #1, $6055(a5)           ; 006074
        beq.s   $00608A                 ; 00607A
        move.w  #$0320, d4              ; 00607C
        tst.w   d3                      ; 006080
        beq.s   $006096                 ; 006082
        move.b  #1, $6055(a5)           ; 006084
        andi.w  #0, d4                  ; 00608A
        move.b  0(a1,d3.w), d4          ; 00608E
        or.w    $6052(a5), d4           ; 006092
        move.l  d4, $3C0000.l           ; 006096
        adda.w  #$20, a0                ; 00609C
        addi.l  #$00200000, d4          ; 0060A0
        cmpi.b  #1, $6055(a5)           ; 0060A6
        beq.s   $0060BC                 ; 0060AC
        move.w  #$0320, d4              ; 0060AE
        tst.w   d2                      ; 0060B2
        beq.s   $0060C8                 ; 0060B4
        move.b  #1, $6055(a5)           ; 0060B6
        andi.w  #0, d4                  ; 0060BC
        move.b  0(a1,d2.w), d4          ; 0060C0
        or.w    $6052(a5), d4           ; 0060C4
        move.l  d4, $3C0000.l           ; 0060C8
        adda.w  #$20, a0                ; 0060CE
        addi.l  #$00200000, d4          ; 0060D2
        tst.b   $6055(a5)               ; 0060D8
        bne.s   $0060EC                 ; 0060DC
        move.w  #$0320, d4              ; 0060DE
        tst.w   d1                      ; 0060E2
        beq.s   $0060F8                 ; 0060E4
        move.b  #1, $6055(a5)           ; 0060E6
        andi.w  #0, d4                  ; 0060EC
        move.b  0(a1,d1.w), d4          ; 0060F0
        or.w    $6052(a5), d4           ; 0060F4
        move.l  d4, $3C0000.l           ; 0060F8
        adda.w  #$20, a0                ; 0060FE
        addi.l  #$00200000, d4          ; 006102
        tst.b   $6055(a5)               ; 006108
        bne.s   $00611C                 ; 00610C
        move.w  #$0320, d4              ; 00610E
        tst.w   d0                      ; 006112
        beq.s   $006128                 ; 006114
        move.b  #1, $6055(a5)           ; 006116
        andi.w  #0, d4                  ; 00611C
        move.b  0(a1,d0.w), d4          ; 006120
        or.w    $6052(a5), d4           ; 006124
        move.l  d4, $3C0000.l           ; 006128
        adda.w  #$20, a0                ; 00612E
        addi.l  #$00200000, d4          ; 006132
        rts                             ; 006138
