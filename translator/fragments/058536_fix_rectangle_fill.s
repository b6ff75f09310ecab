; fix-layer rectangle: the tile word (high word of D0 OR $0320) into D3.w + 1
; rows of D2.w + 1 cells from the cell address in the low word of D0
        org     $058536
        move.l  d0, d1                  ; 058536
        swap    d1                      ; 058538 cell address high, tile low
        ori.w   #$0320, d1              ; 05853A
        lea     $3C0000.l, a0           ; 05853E VRAM address/data ports
        move.w  d3, d7                  ; 058544 rows - 1
        move.l  d1, d0                  ; 058546
        move.w  d2, d6                  ; 058548 cells per row - 1
        move.l  d0, (a0)                ; 05854A
        addi.l  #$00200000, d0          ; 05854C next column
        dbra    d6, $05854A         ; 058552
        addi.l  #$00010000, d1          ; 058556 next row
        dbra    d7, $058546         ; 05855C
        rts                             ; 058560
