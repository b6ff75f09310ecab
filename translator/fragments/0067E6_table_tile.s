; Writes the tile of table A0 at index D0.w to the cell in D2's high word,
; then moves one column right.
        org     $0067E4
        filler  2                       ; 0067E4 the fragment starts at 0067E6
        move.b  0(a0,d0.w), d2          ; 0067E6
        move.l  d2, $3C0000.l           ; 0067EA
        addi.l  #$00200000, d2          ; 0067F0
        rts                             ; 0067F6
