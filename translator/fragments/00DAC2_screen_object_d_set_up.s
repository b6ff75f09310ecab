; Screen object D: set-up from the block $2208AA, rows, strip height 16 and
; the palette request; then placed at x = -8 and stopped once the second
; auxiliary record's byte +212 has bit 7 set.
        org     $00DAC2
        move.w  #$0040, d0              ; 00DAC2
        moveq   #20, d1                 ; 00DAC6
        lea     $2208AA.l, a0           ; 00DAC8
        jsr     $6BD2.w                 ; 00DACE object set-up
        bsr.w   $006D82                 ; 00DAD2 rows into VRAM
        move.w  #16, 96(a4)             ; 00DAD6
        bsr.w   $00732C                 ; 00DADC palette request
        move.w  #$FFF8, 24(a4)           ; 00DAE0
        move.l  #$0000DAEC, (a4)        ; 00DAE6
        tst.b   $3282(a5)               ; 00DAEC
        bpl.s   $00DAF8                 ; 00DAF0
        move.b  #1, 144(a4)             ; 00DAF2
        jmp     $6E4C.w                 ; 00DAF8
