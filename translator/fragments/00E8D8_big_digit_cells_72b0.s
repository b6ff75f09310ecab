; 2 x 2 fix cells of the big digit at (A0) from the cell address $72B0
        org     $00E8D8
        move.w  #$72B0, d0              ; 00E8D8 from $00E8DA: moveq #-80, d1
        swap    d0                      ; 00E8DC
        move.w  #$2441, d0              ; 00E8DE
        add.b   (a0)+, d0               ; 00E8E2
        jsr     $6620.w                 ; 00E8E4
