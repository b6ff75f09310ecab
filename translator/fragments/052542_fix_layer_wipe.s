; fix-layer wipe: waits for bit 7 of byte +210, covers rows 2 to 29, then one column a frame
        org     $05253C
        move.l  #$00052542, (a4)        ; 05253C
        tst.b   210(a4)                 ; 052542
        bpl.w   $0525E0                 ; 052546
        moveq   #39, d0                 ; 05254A
        moveq   #27, d1                 ; 05254C
        move.w  #$7002, d2              ; 05254E
        move.w  #$0F02, d3              ; 052552
        jsr     $5FDA.w                 ; 052556
        bclr    #7, $2785(a5)           ; 05255A
        move.w  #$FFFF, 104(a4)         ; 052560
        move.l  #$00052578, (a4)        ; 052566
        move.w  #$7502, 194(a4)         ; 05256C
        move.w  #39, 196(a4)            ; 052572
        move.w  194(a4), d2             ; 052578
        subi.w  #32, 194(a4)            ; 05257C
        moveq   #0, d0                  ; 052582
        moveq   #27, d1                 ; 052584
        move.w  #$0F20, d3              ; 052586
        jsr     $5FDA.w                 ; 05258A
