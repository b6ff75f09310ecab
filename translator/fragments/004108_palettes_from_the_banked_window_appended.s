; palettes from the banked window appended to the colour upload buffer (through
; the append's own buffer pointer load at $004310); then the palette fade
; set-up: the palette number from the word table at $0041C4 by 2 x D0 + D1
        org     $004108
        bra.w   $004310                 ; 004108
        moveq   #0, d3                  ; 00410C
        add.w   d0, d0                  ; 00410E
        add.w   d0, d0                  ; 004110
        add.w   d1, d1                  ; 004112
