; Blanks one row of five fix-layer cells at the record's column and row.
        org     $0142CC
        filler  2                       ; 0142CC the fragment starts at 0142CE
        move.w  212(a4), d0             ; 0142CE column
        move.w  $D6(a4), d1             ; 0142D2 row
        move.w  #4, d2                  ; 0142D6
        move.w  #0, d3                  ; 0142DA
        jsr     $00632C.l               ; 0142DE blank cells
