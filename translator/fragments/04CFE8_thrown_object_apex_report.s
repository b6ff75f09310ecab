; thrown object: speed scaled by $DAAA/65536 and moved, vertical step; at the
; top of the arc the parent is signalled and given the position (x into +210,
; y into +50, height into +202); then, as on the parent's cancel, the object
; marks itself finished and frees its task on the next frame
        org     $04CFE8
        movea.l 132(a4), a0             ; 04CFE8
        btst    #2, 226(a0)             ; 04CFEC
        bne.w   $04D034                 ; 04CFF2
        move.l  80(a4), d0              ; 04CFF6
        move.w  #$DAAA, d1              ; 04CFFA
        jsr     $00002DF4.l             ; 04CFFE
        move.l  d0, 80(a4)              ; 04D004
        add.l   d0, 24(a4)              ; 04D008
        jsr     $00002F34.l             ; 04D00C
        tst.w   d1                      ; 04D012
        bpl.w   $04CBB0                 ; 04D014
        movea.l 132(a4), a0             ; 04D018
        ori.b   #$80, 209(a0)           ; 04D01C
        move.l  24(a4), 210(a0)         ; 04D022
        move.l  28(a4), 50(a0)          ; 04D028
        move.l  32(a4), 202(a0)         ; 04D02E
        ori.b   #2, 226(a4)             ; 04D034
        move.l  #$0004D044, (a4)        ; 04D03A
        bra.w   $04CBB0                 ; 04D040
