; Rows of tile words from A0 into a rectangle of fix-layer cells.
        org     $0064C8
        filler  2                       ; 0064C8 the fragment starts at 0064CA
row:
        move.w  d0, d1                  ; 0064CA
        move.w  d2, d4                  ; 0064CC
cell:
        swap    d1                      ; 0064CE
        move.w  (a0)+, d1               ; 0064D0
        move.l  d1, $3C0000.l           ; 0064D2
        swap    d1                      ; 0064D8
        addi.w  #32, d1                 ; 0064DA next column
        dbra    d4, cell                ; 0064DE
        addq.w  #1, d0                  ; 0064E2 next row
        dbra    d3, row                 ; 0064E4
        rts                             ; 0064E8
