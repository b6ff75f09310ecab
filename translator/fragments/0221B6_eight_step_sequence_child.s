; sequence child: full size and a 10-frame wait, counts the parent's step,
; waits for the other record, the parent's steps 5 and 8 (30 or 90 frames
; after it), counts the parent's second counter, then launched sideways
        org     $0221B6
        subq.w  #1, 210(a4)             ; 0221B6
        bpl.w   $021500                 ; 0221BA
        move.w  #$FFFF, 46(a4)          ; 0221BE
        move.w  #10, 210(a4)            ; 0221C4
        move.l  #$000221D0, (a4)        ; 0221CA
        subq.w  #1, 210(a4)             ; 0221D0
        bpl.w   $021500                 ; 0221D4
        move.b  #1, 206(a4)             ; 0221D8
        movea.l 132(a4), a0             ; 0221DE
        addq.b  #1, 209(a0)             ; 0221E2
        move.l  #$000221EC, (a4)        ; 0221E6
        tst.b   209(a4)                 ; 0221EC
        bne.s   $022200                 ; 0221F0
        movea.l 136(a4), a1             ; 0221F2
        cmpi.b  #2, 207(a1)             ; 0221F6
        beq.s   $022200                 ; 0221FC
        rts                             ; 0221FE
        move.l  #$00022206, (a4)        ; 022200
        movea.l 132(a4), a0             ; 022206
        cmpi.b  #5, 209(a0)             ; 02220A
        bne.w   $021500                 ; 022210
        move.w  #30, 210(a4)            ; 022214
        move.l  #$00022220, (a4)        ; 02221A
        subq.w  #1, 210(a4)             ; 022220
        bpl.w   $021500                 ; 022224
        movea.l 132(a4), a0             ; 022228
        addq.b  #1, 209(a0)             ; 02222C
        move.l  #$00022236, (a4)        ; 022230
        movea.l 132(a4), a0             ; 022236
        cmpi.b  #8, 209(a0)             ; 02223A
        bne.w   $021500                 ; 022240
        move.w  #30, 210(a4)            ; 022244
        btst    #6, $283A(a5)           ; 02224A
        beq.s   $022258                 ; 022250
        move.w  #90, 210(a4)            ; 022252
        move.l  #$0002225E, (a4)        ; 022258
        subq.w  #1, 210(a4)             ; 02225E
        bpl.w   $021500                 ; 022262
        movea.l 132(a4), a0             ; 022266
        addq.b  #1, 206(a0)             ; 02226A
        move.l  #$00022274, (a4)        ; 02226E
        move.w  #150, 194(a4)           ; 022274
        move.l  #$00100000, 80(a4)      ; 02227A
        move.l  #$FFFE0000, 198(a4)     ; 022282
        tst.b   209(a4)                 ; 02228A
        beq.s   $0222A6                 ; 02228E
        move.w  #158, 194(a4)           ; 022290
        move.l  #$FFF00000, 80(a4)      ; 022296
        move.l  #$00020000, 198(a4)     ; 02229E
        move.l  #$000222AC, (a4)        ; 0222A6
        bsr.w   $022330                 ; 0222AC
