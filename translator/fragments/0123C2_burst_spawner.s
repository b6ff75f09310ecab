; burst spawner: flag bits, two to five children, then one emitter task linked to the record
        org     $0123C2
        ori.b   #$20, 226(a4)           ; 0123C2
        andi.b  #$EF, 226(a4)           ; 0123C8
        lea     $012756(pc), a2         ; 0123CE
        nop                             ; 0123D2
        bsr.w   $012302                 ; 0123D4
        move.l  #$0001275E, d1          ; 0123D8
        move.b  #5, d2                  ; 0123DE
        lea     $012570(pc), a0         ; 0123E2
        nop                             ; 0123E6
        move.w  #$5000, d0              ; 0123E8
        jsr     $00002BB8.l             ; 0123EC
        move.l  a4, 132(a1)             ; 0123F2
        move.l  d1, 194(a1)             ; 0123F6
        move.b  d2, 198(a1)             ; 0123FA
        movea.l 178(a4), a0             ; 0123FE
        move.b  49(a0), 49(a1)          ; 012402
        rts                             ; 012408
        move.b  #$F2, 58(a4)            ; 01240A
        bra.s   $0123C2                 ; 012410
        move.b  #$F2, 58(a4)            ; 012412
        rts                             ; 012418
