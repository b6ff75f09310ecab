; Task start: counts itself, then (handler $01E7FC) the list set-up.
        org     $01E7F2
        addq.b  #1, $327F(a5)           ; 01E7F2
        move.l  #$0001E7FC, (a4)        ; 01E7F6
        bsr.w   $01E8A4                 ; 01E7FC
