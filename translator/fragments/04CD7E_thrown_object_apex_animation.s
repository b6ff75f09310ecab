; thrown object: speed scaled by $DAAA/65536 and moved, vertical step; at the
; top of the arc the parent is signalled and the last animation (variant
; from +196) plays; the parent's cancel (bit 2 of its +226) ends it at once
        org     $04CD7E
        movea.l 132(a4), a0             ; 04CD7E
        btst    #2, 226(a0)             ; 04CD82
        bne.w   $04CDE0                 ; 04CD88
        move.l  80(a4), d0              ; 04CD8C
        move.w  #$DAAA, d1              ; 04CD90
        jsr     $00002DF4.l             ; 04CD94
        move.l  d0, 80(a4)              ; 04CD9A
        add.l   d0, 24(a4)              ; 04CD9E
        jsr     $00002F34.l             ; 04CDA2
        tst.w   d1                      ; 04CDA8
        bpl.w   $04CBB0                 ; 04CDAA
        movea.l 132(a4), a0             ; 04CDAE
        ori.b   #$80, 209(a0)           ; 04CDB2
        move.w  196(a4), 114(a4)        ; 04CDB8
        jsr     $4D50.l                 ; 04CDBE
        move.l  #$0004CDCA, (a4)        ; 04CDC4
