; request $63 (or $67 with bit 4 of the parent's byte +224), byte A5+$66BB,
; variant 2, then action 29 placed on the parent
        org     $024FC0
        jsr     $6AA8.w                 ; 024FC0
        move.b  #1, $66BB(a5)           ; 024FC4
        move.w  #2, 194(a4)             ; 024FCA
        bra.w   $024DB2                 ; 024FD0
        move.w  #$0063, d0              ; 024FD4
        movea.l 132(a4), a3             ; 024FD8
        btst    #4, 224(a3)             ; 024FDC
        beq.s   $024FC0                 ; 024FE2
        move.w  #$0067, d0              ; 024FE4
        bra.s   $024FC0                 ; 024FE8
