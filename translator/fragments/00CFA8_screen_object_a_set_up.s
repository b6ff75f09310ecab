; Screen object A: set-up from the block $21A002, palette 17, rows, then
; placed at 48,-16 and moving right by 16.0 (or about 19.2 with the quick
; flag A5+$621B) from the state $00CF40.
        org     $00CFA8
        move.w  #$0D80, d0              ; 00CFA8
        moveq   #18, d1                 ; 00CFAC
        lea     $21A002.l, a0           ; 00CFAE
        bsr.w   $006BD2                 ; 00CFB4 object set-up
        move.w  #14, 96(a4)             ; 00CFB8
        bset    #5, 144(a4)             ; 00CFBE
        clr.b   218(a4)                 ; 00CFC4
        move.b  #16, 48(a4)             ; 00CFC8
        moveq   #17, d0                 ; 00CFCE
        jsr     $40EC.w                 ; 00CFD0 palette set-up
        moveq   #17, d0                 ; 00CFD4
        bsr.w   $00E1C0                 ; 00CFD6
        bsr.w   $006D82                 ; 00CFDA rows into VRAM
        move.l  #$0000CF40, (a4)        ; 00CFDE
        move.w  #48, 24(a4)             ; 00CFE4
        move.w  #$FFF0, 28(a4)           ; 00CFEA
        bsr.w   $00732C                 ; 00CFF0 palette request
        move.l  #$00100000, 80(a4)      ; 00CFF4
        tst.b   $621B(a5)               ; 00CFFC
        beq.w   $00CF40                 ; 00D000
        move.l  #$00133333, 80(a4)      ; 00D004
        bra.w   $00CF40                 ; 00D00C
