; hit reaction: the state after it kept in +54, the mode value, then the
; launch (mode 0) or the side bit and variant $D0 ($D7 against action $15),
; played to its holding frame
        org     $01B2C8
        move.l  #$0001B2DA, 54(a4)      ; 01B2C8
        jsr     $01B7D4(pc)             ; 01B2D0 mode value
        beq.w   $01AA10                 ; 01B2D4 launch
        jsr     $01AB60.l               ; 01B2D8 side bit
        move.w  #$00D0, 114(a4)         ; 01B2DE
        movea.l 182(a4), a0             ; 01B2E4 the other record
        cmpi.w  #$0015, 112(a0)         ; 01B2E8
        bne.w   $01B2F8                 ; 01B2EE
        move.w  #$00D7, 114(a4)         ; 01B2F2
        move.w  #$FFFF, 120(a4)         ; 01B2F8
        jsr     $4D50.l                 ; 01B2FE animation step
        move.l  #$0001B30A, (a4)        ; 01B304
        tst.b   124(a4)                 ; 01B30A
        bpl.w   $01A6CA                 ; 01B30E
        bra.w   $01AB52                 ; 01B312
