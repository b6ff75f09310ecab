; special move start: state preparation, bit 2 of +229, the button pick and
; request 146, the variants by bit 4 of the pick, a random second variant for
; the computer side, the animation restarted; handler $03E280 (frame tail)
        org     $03E208
        jsr     $01A756.l               ; 03E208 state preparation
        ori.b   #$04, 229(a4)           ; 03E20E
        move.b  127(a3), 420(a4)        ; 03E214 button pick
        move.w  #$0092, d0              ; 03E21A
        jsr     $6AA8.w                 ; 03E21E request
        move.w  #$008A, 246(a4)         ; 03E222
        move.w  #$00A2, 210(a4)         ; 03E228
        move.w  #$003C, 212(a4)         ; 03E22E
        btst    #4, 420(a4)             ; 03E234
        bne.w   $03E24A                 ; 03E23A
        move.w  #$00A3, 210(a4)         ; 03E23E
        move.w  #$0078, 212(a4)         ; 03E244
        tst.b   368(a4)                 ; 03E24A side
        bpl.w   $03E264                 ; 03E24E
        jsr     $002B2C.l               ; 03E252 random byte
        andi.w  #$0080, d0              ; 03E258
        addi.w  #$0010, d0              ; 03E25C
        move.w  d0, 212(a4)             ; 03E260
        move.w  210(a4), 114(a4)        ; 03E264
        move.w  #$FFFF, 120(a4)         ; 03E26A restart
        jsr     $004D50.l               ; 03E270 animation step
        move.l  #$0003E280, (a4)        ; 03E276
        bra.w   $03DD9A                 ; 03E27C frame tail
