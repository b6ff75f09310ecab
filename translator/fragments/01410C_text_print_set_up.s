; text print set-up: the text at $01420A at the record's column and row
        org     $01410C
        move.w  212(a4), d0             ; 01410C column
        move.w  214(a4), d1             ; 014110 row
        lea     $0001420A.l, a0         ; 014114
        move.w  #$1600, d2              ; 01411A
        move.w  #1, d3                  ; 01411E
