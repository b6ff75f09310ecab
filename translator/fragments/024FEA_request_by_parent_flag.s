; request $62, or $66 when bit 4 of the parent's flag byte +224 is set
        org     $024FEA
        move.w  #$62, d0                ; 024FEA
        movea.l 132(a4), a3             ; 024FEE
        btst    #4, 224(a3)             ; 024FF2
        beq.s   $024FFE                 ; 024FF8
        move.w  #$66, d0                ; 024FFA
        jsr     $6AA8.w                 ; 024FFE
