; background picture of 16 side-by-side sprites: its aux task started, tile maps
; cleared, the picture streamed from $29C616 one row of 16 tiles per 16 lines
; while it scrolls down a line per frame; after the end mark 256 frames of
; blank rows, then the scene count lowered and the aux task switched off
        org     $0624FA
        jsr     $6B08.w                 ; 0624FA
        jmp     $2C2C.w                 ; 0624FE
        move.w  #$59C0, d0              ; 062502
        moveq   #16, d1                 ; 062506
        lea     $00297090.l, a0         ; 062508
        jsr     $6BD2.w                 ; 06250E
        jsr     $6ACE.w                 ; 062512
        move.w  #32, 96(a4)             ; 062516
        jsr     $732C.w                 ; 06251C
        move.w  #$FFE0, 24(a4)          ; 062520
        move.w  #$FF00, 28(a4)          ; 062526
        move.w  #0, 194(a4)             ; 06252C
        move.l  #$00062540, (a4)        ; 062532
        move.l  #$0029C616, 198(a4)     ; 062538
        move.w  28(a4), d0              ; 062540
        andi.w  #$000F, d0              ; 062544
        bne.s   $062594                 ; 062548
        movea.l 198(a4), a0             ; 06254A
        move.w  #1, $3C0004.l           ; 06254E
        move.w  112(a4), d7             ; 062556
        add.w   194(a4), d7             ; 06255A
        moveq   #15, d6                 ; 06255E
        move.w  d7, $3C0000.l           ; 062560
        move.w  (a0)+, $3C0002.l        ; 062566
        nop                             ; 06256C
        move.w  #$0F00, $3C0002.l       ; 06256E
        nop                             ; 062576
        addi.w  #$0040, d7              ; 062578
        dbra    d6, $062560             ; 06257C
        tst.w   (a0)+                   ; 062580
        bmi.w   $06259C                 ; 062582
        addq.w  #2, 194(a4)             ; 062586
        andi.w  #$003E, 194(a4)         ; 06258A
        move.l  a0, 198(a4)             ; 062590
        addq.w  #1, 28(a4)              ; 062594
        jmp     $6E4C.w                 ; 062598
        move.l  #$000625A8, (a4)        ; 06259C
        move.w  #$0100, 210(a4)         ; 0625A2
        subq.w  #1, 210(a4)             ; 0625A8
        bpl.s   $0625BC                 ; 0625AC
        subq.w  #1, $5D2(a5)            ; 0625AE
        move.b  #1, 144(a4)             ; 0625B2
        jmp     $6E4C.w                 ; 0625B8
        move.w  28(a4), d0              ; 0625BC
        andi.w  #$000F, d0              ; 0625C0
        bne.s   $062594                 ; 0625C4
        move.w  #1, $3C0004.l           ; 0625C6
        move.w  112(a4), d7             ; 0625CE
        add.w   194(a4), d7             ; 0625D2
        moveq   #15, d6                 ; 0625D6
        move.w  d7, $3C0000.l           ; 0625D8
        move.w  #0, $3C0002.l           ; 0625DE
        nop                             ; 0625E6
        move.w  #$0F00, $3C0002.l       ; 0625E8
        nop                             ; 0625F0
        addi.w  #$0040, d7              ; 0625F2
        dbra    d6, $0625D8             ; 0625F6
        addq.w  #2, 194(a4)             ; 0625FA
        andi.w  #$003E, 194(a4)         ; 0625FE
        bra.s   $062594                 ; 062604
