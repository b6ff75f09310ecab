; throw attempt at the hold: the parameter list and the hit test unless the
; opponent has bit 1 of +224, then the variant from +194; idle at the next hold
        org     $039F2C
        tst.b   124(a4)                 ; 039F2C
        bpl.w   $0389AE                 ; 039F30
        movea.l 182(a4), a0             ; 039F34
        btst    #1, 224(a0)             ; 039F38
        bne.w   $039F5A                 ; 039F3E
        lea     $01A578.l, a0           ; 039F42
        jsr     $00017796.l             ; 039F48
        move.b  #2, $670D(a5)           ; 039F4E
        jsr     $00003676.l             ; 039F54
        move.w  194(a4), $D6(a4)        ; 039F5A
        move.w  $D6(a4), 114(a4)        ; 039F60
        jsr     $4D50.l                 ; 039F66
        move.l  #$00039F72, (a4)        ; 039F6C
        tst.b   124(a4)                 ; 039F72
        bpl.w   $0389AE                 ; 039F76
        jmp     $0001ADE2.l             ; 039F7A
