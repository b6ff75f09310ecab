; fix-layer fill: D5 + 1 cells a row (the step between cells in D1), then the
; next row from the first cell's address:tile in D4 and the row offset in D6
        org     $0087D0
        move.w  d2, d5                  ; 0087D0
        move.l  d0, $3C0000.l           ; 0087D2
        add.l   d1, d0                  ; 0087D8
        dbra    d5, $0087D2             ; 0087DA
        addi.l  #$00010000, d6          ; 0087DE
        move.l  d6, d0                  ; 0087E4
        add.l   d4, d0                  ; 0087E6
        dbra    d3, $0087D0             ; 0087E8
        rts                             ; 0087EC
