; launch at an angle: the speeds from the angle step, attributes, variant +$D6;
; flight at constant speeds (bit 7 of byte +226 once byte +225 signals) until
; the height goes negative; then the landing, move code 94, variant +216 and
; the return to idle at the hold
        org     $04043E
        move.l  d4, 80(a4)              ; 04043E
        move.l  d5, 88(a4)              ; 040442
        jsr     $00012CB0.l             ; 040446
        andi.b  #$7F, 225(a4)           ; 04044C
        move.w  214(a4), 114(a4)        ; 040452
        jsr     $00004D50.l             ; 040458
        move.l  #$00040464, (a4)        ; 04045E
        tst.b   225(a4)                 ; 040464
        bpl.w   $040478                 ; 040468
        ori.b   #$80, 226(a4)           ; 04046C
        move.l  #$00040478, (a4)        ; 040472
        move.l  80(a4), d0              ; 040478
        add.l   d0, 24(a4)              ; 04047C
        move.l  88(a4), d0              ; 040480
        add.l   d0, 32(a4)              ; 040484
        bpl.w   $03FBE8                 ; 040488
        clr.l   32(a4)                  ; 04048C
        andi.b  #$7F, 226(a4)           ; 040490
        bra.w   $0404C8                 ; 040496
        filler  24                      ; 04049A
        move.l  #$000404B8, (a4)        ; 0404B2
        jsr     $00002F34.l             ; 0404B8
        bne.w   $03FBE8                 ; 0404BE
        move.w  196(a4), 216(a4)        ; 0404C2
        jsr     $00010C04.l             ; 0404C8
        move.w  #94, 246(a4)            ; 0404CE
        move.w  216(a4), 114(a4)        ; 0404D4
        jsr     $00004D50.l             ; 0404DA
        move.l  #$000404E6, (a4)        ; 0404E0
        tst.b   124(a4)                 ; 0404E6
        bpl.w   $03FBE8                 ; 0404EA
        jmp     $0001ADE2.l             ; 0404EE
