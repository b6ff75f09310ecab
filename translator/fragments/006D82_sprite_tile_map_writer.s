; Tile map of a large sprite object into its sprites' tile maps: for each of
; min(+120, 32, +122) sprites, min(+124, 32) tile entries (tile word, then
; attribute word plus the palette byte +48), 64 VRAM words apart.
        org     $006D82
        lea     $3C0002.l, a1           ; 006D82 VRAM data port
        movea.l 132(a4), a0             ; 006D88 source map
        move.w  112(a4), d0             ; 006D8C first tile-map address
        move.w  48(a4), d3              ; 006D90
        clr.b   d3                      ; 006D94 palette byte in the high byte
        move.w  #1, 2(a1)               ; 006D96 VRAM modulo
        move.w  120(a4), d4             ; 006D9C columns
        cmpi.w  #32, d4                 ; 006DA0
        bls.s   $006DA8                 ; 006DA4
        moveq   #32, d4                 ; 006DA6
        cmp.w   122(a4), d4             ; 006DA8
        bls.s   $006DB2                 ; 006DAC
        move.w  122(a4), d4             ; 006DAE
        subq.w  #1, d4                  ; 006DB2
        move.w  d4, $6058(a5)           ; 006DB4
        moveq   #0, d2                  ; 006DB8
        move.w  124(a4), d2             ; 006DBA rows
        move.w  d2, d5                  ; 006DBE
        cmpi.w  #32, d2                 ; 006DC0
        bls.s   $006DC8                 ; 006DC4
        moveq   #32, d2                 ; 006DC6
        sub.w   d2, d5                  ; 006DC8
        add.w   d5, d5                  ; 006DCA
        add.w   d5, d5                  ; 006DCC source bytes skipped per column
        subq.w  #1, d2                  ; 006DCE
        move.w  d2, $605A(a5)           ; 006DD0
column:
        move.w  $605A(a5), d2           ; 006DD4
        move.w  d0, -2(a1)              ; 006DD8 VRAM address
row:
        move.w  (a0)+, (a1)             ; 006DDC tile word
        move.w  (a0)+, d1               ; 006DDE
        add.w   d3, d1                  ; 006DE0
        move.w  d1, (a1)                ; 006DE2 attribute word
        nop                             ; 006DE4
        dbra    d2, row                 ; 006DE6
        addi.w  #$40, d0                ; 006DEA next sprite's tile map
        adda.w  d5, a0                  ; 006DEE
        dbra    d4, column              ; 006DF0
        rts                             ; 006DF4
