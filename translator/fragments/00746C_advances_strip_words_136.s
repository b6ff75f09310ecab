; advances the strip words +136 and +138 by 16 and converts the position into a tile-map offset
        org     $00746C
        move.w  136(a4), d1            ; 00746C
        addi.w  #$10, 138(a4)          ; 007470
        addi.w  #$10, 136(a4)          ; 007476
        move.w  28(a4), d2             ; 00747C
        sub.w   32(a4), d2             ; 007480
        bsr.w   $007686                ; 007484
