; Blanks a rectangle of fix-layer cells (D2+1 columns by D3+1 rows from the
; cell address D0.w), writing only the cells from $7022 to $74DD.
        org     $006362
        swap    d0                      ; 006362
        move.w  #$0F20, d0              ; 006364 blank tile
        move.l  d0, d4                  ; 006368
        move.l  #$00200000, d1          ; 00636A one column
        moveq   #0, d6                  ; 006370
        move.w  d2, d5                  ; 006372
        move.l  d0, d7                  ; 006374
        swap    d7                      ; 006376
        cmpi.w  #$7022, d7              ; 006378
        bcs.w   $00638E                 ; 00637C
        cmpi.w  #$74DD, d7              ; 006380
        bhi.w   $00638E                 ; 006384
        move.l  d0, $3C0000.l           ; 006388
        add.l   d1, d0                  ; 00638E
        dbra    d5, $006374             ; 006390
        addi.l  #$00010000, d6          ; 006394 one row
        move.l  d6, d0                  ; 00639A
        add.l   d4, d0                  ; 00639C
        dbra    d3, $006372             ; 00639E
        rts                             ; 0063A2
