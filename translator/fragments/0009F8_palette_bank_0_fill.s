; palette bank 0 selected and filled with the pattern D0-D3, the system
; fix-list lock raised, then the system ROM's fix-layer fill
        org     $0009F8
        move.b  d0, $3A001F.l           ; 0009F8 bank 0
        move.w  #$007F, d7              ; 0009FE
        lea     $00402000.l, a0         ; 000A02
        movem.l d0-d3, -(a0)            ; 000A08
        movem.l d0-d3, -(a0)            ; 000A0C
        movem.l d0-d3, -(a0)            ; 000A10
        movem.l d0-d3, -(a0)            ; 000A14
        dbf     d7, $000A08             ; 000A18
        addq.b  #1, $10FDC2.l           ; 000A1C fix-list lock
        jsr     $C004C2.l               ; 000A22
