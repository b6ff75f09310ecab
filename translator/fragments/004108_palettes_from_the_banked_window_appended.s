; palettes from the banked window appended to the colour upload buffer
        org     $004108
        movea.l $5920(a5), a2           ; 004108
        bra.w   $004314                 ; 00410C
