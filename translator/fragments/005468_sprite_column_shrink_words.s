; shrink word of every sprite column: $0FFF at full size, otherwise the
; horizontal shrink less the shrink table's byte of the row, with the low byte
; from A5+$604A
        org     $005468
        lea     $005D1A(pc), a1         ; 005468 shrink table rows
        swap    d7                      ; 00546C
        add.w   d7, d1                  ; 00546E
        addi.w  #$8000, d1              ; 005470
        swap    d1                      ; 005474
        move.l  d1, d3                  ; 005476
        clr.w   d1                      ; 005478
        clr.w   d2                      ; 00547A
        cmpi.w  #$FFFF, $6048(a5)        ; 00547C
        beq.s   $0054BC                 ; 005482 full size
        move.b  $604A(a5), d1           ; 005484
        move.b  $6048(a5), d2           ; 005488
        move.w  d2, d3                  ; 00548C
        andi.w  #$F, d3                 ; 00548E
        neg.w   d3                      ; 005492
        addi.w  #15, d3                 ; 005494
        lsl.w   #5, d3                  ; 005498
        adda.w  d3, a1                  ; 00549A table row
        lsr.w   #4, d2                  ; 00549C horizontal shrink
        move.w  d2, d3                  ; 00549E
        sub.b   (a1)+, d3               ; 0054A0
        bpl.s   $0054A8                 ; 0054A2
        clr.w   d3                      ; 0054A4
        bra.s   $0054AE                 ; 0054A6
        move.b  d3, -(a7)               ; 0054A8
        move.w  (a7)+, d3               ; 0054AA
        clr.b   d3                      ; 0054AC
        or.w    d1, d3                  ; 0054AE
        move.l  d3, -2(a3)              ; 0054B0
        add.l   d4, d3                  ; 0054B4
        dbra    d0, $00549E             ; 0054B6
        rts                             ; 0054BA
        move.w  #$0FFF, d3              ; 0054BC
        move.w  d3, (a3)                ; 0054C0
        nop                             ; 0054C2
        dbra    d0, $0054C0             ; 0054C4
        rts                             ; 0054C8
