; hold start: with bit 5 of byte +224 the move against the other record, else the per-action record and the hand-over
        org     $047676
        bclr    #5, 224(a4)             ; 047676
        beq.w   $0476E2                 ; 04767C
        jsr     $0001A7BC.l             ; 047680
        jsr     $00011644.l             ; 047686
        move.b  #$0A, 264(a4)           ; 04768C
        move.b  #$2C, 239(a4)           ; 047692
        move.w  #$B2, 210(a4)           ; 047698
        andi.b  #$7F, 209(a4)           ; 04769E
        move.b  #$FF, 164(a4)           ; 0476A4
        move.w  210(a4), 114(a4)        ; 0476AA
        move.w  #$FFFF, 120(a4)         ; 0476B0
        jsr     $4D50.l                 ; 0476B6
        move.l  #$000476C2, (a4)        ; 0476BC
        tst.b   209(a4)                 ; 0476C2
        bpl.s   $0476CE                 ; 0476C6
        jmp     $0001AE96.l             ; 0476C8
        tst.b   124(a4)                 ; 0476CE
        bpl.w   $045F3E                 ; 0476D2
        move.b  #1, 164(a4)             ; 0476D6
        jmp     $0001AE0C.l             ; 0476DC
        jsr     $0001A960.l             ; 0476E2
        lea     $0023C9BE.l, a0         ; 0476E8
        move.w  #$18, d0                ; 0476EE
        jsr     $0001A980.l             ; 0476F2
        jsr     $0001166A.l             ; 0476F8
        move.w  #$FFFF, 210(a4)         ; 0476FE
        move.l  #$0004770A, (a4)        ; 047704
        jsr     $0001A99C.l             ; 04770A
