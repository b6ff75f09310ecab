; hold start: with bit 5 of byte +224 the move against the other record, else the per-action record and the hand-over
        org     $03DA6C
        bclr    #5, 224(a4)             ; 03DA6C
        beq.w   $03DAD8                 ; 03DA72
        jsr     $0001A7BC.l             ; 03DA76
        jsr     $00011644.l             ; 03DA7C
        move.b  #$0A, 264(a4)           ; 03DA82
        move.b  #$2E, 239(a4)           ; 03DA88
        move.w  #$C1, 210(a4)           ; 03DA8E
        andi.b  #$7F, 209(a4)           ; 03DA94
        move.b  #$FF, 164(a4)           ; 03DA9A
        move.w  210(a4), 114(a4)        ; 03DAA0
        move.w  #$FFFF, 120(a4)         ; 03DAA6
        jsr     $4D50.l                 ; 03DAAC
        move.l  #$0003DAB8, (a4)        ; 03DAB2
        tst.b   209(a4)                 ; 03DAB8
        bpl.s   $03DAC4                 ; 03DABC
        jmp     $0001AE96.l             ; 03DABE
        tst.b   124(a4)                 ; 03DAC4
        bpl.w   $03C916                 ; 03DAC8
        move.b  #1, 164(a4)             ; 03DACC
        jmp     $0001AE0C.l             ; 03DAD2
        jsr     $0001A960.l             ; 03DAD8
        lea     $00236526.l, a0         ; 03DADE
        move.w  #$14, d0                ; 03DAE4
        jsr     $0001A980.l             ; 03DAE8
        jsr     $0001166A.l             ; 03DAEE
        move.w  #$FFFF, 210(a4)         ; 03DAF4
        move.l  #$0003DB00, (a4)        ; 03DAFA
        jsr     $0001A99C.l             ; 03DB00
