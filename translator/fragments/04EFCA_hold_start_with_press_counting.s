; hold start with a press-counting phase: against the other record with bit 5 of byte +224, else the per-action record
        org     $04EFCA
        bclr    #5, 224(a4)             ; 04EFCA
        beq.w   $04F0B6                 ; 04EFD0
        jsr     $0001A7BC.l             ; 04EFD4
        jsr     $00011644.l             ; 04EFDA
        move.b  #$0A, 264(a4)           ; 04EFE0
        move.b  #$1B, 239(a4)           ; 04EFE6
        move.w  #$90, 210(a4)           ; 04EFEC
        move.w  #$91, 212(a4)           ; 04EFF2
        move.w  #$92, 214(a4)           ; 04EFF8
        move.w  #8, 52(a4)              ; 04EFFE
        move.b  #$FF, 164(a4)           ; 04F004
        move.w  210(a4), 114(a4)        ; 04F00A
        move.w  #$FFFF, 120(a4)         ; 04F010
        jsr     $4D50.l                 ; 04F016
        move.l  #$0004F022, (a4)        ; 04F01C
        tst.b   124(a4)                 ; 04F022
        bpl.w   $04E0C0                 ; 04F026
        movea.l 182(a4), a0             ; 04F02A
        ori.b   #$80, 209(a0)           ; 04F02E
        clr.w   50(a4)                  ; 04F034
        andi.b  #$FB, 226(a4)           ; 04F038
        move.w  212(a4), 114(a4)        ; 04F03E
        move.w  #$FFFF, 120(a4)         ; 04F044
        jsr     $4D50.l                 ; 04F04A
