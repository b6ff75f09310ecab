; both palette banks filled with the pattern D0-D3 (bank 1, then bank 0),
; the fix-list lock raised, then the system ROM's fix-layer fill
        org     $0009D4
        move.b  d0, $3A000F.l           ; 0009D4 bank 1
        move.w  #$007F, d7              ; 0009DA
        lea     $00402000.l, a0         ; 0009DE
        movem.l d0-d3, -(a0)            ; 0009E4
        movem.l d0-d3, -(a0)            ; 0009E8
        movem.l d0-d3, -(a0)            ; 0009EC
        movem.l d0-d3, -(a0)            ; 0009F0
        dbra    d7, $0009E4             ; 0009F4
        move.b  d0, $3A001F.l           ; 0009F8 bank 0
        move.w  #$007F, d7              ; 0009FE
        lea     $00402000.l, a0         ; 000A02
        movem.l d0-d3, -(a0)            ; 000A08
        movem.l d0-d3, -(a0)            ; 000A0C
        movem.l d0-d3, -(a0)            ; 000A10
        movem.l d0-d3, -(a0)            ; 000A14
        dbra    d7, $000A08             ; 000A18
        addq.b  #1, $10FDC2.l           ; 000A1C
        jsr     $00C004C2.l             ; 000A22
