; Face away from the other object, then the grab state: work word -1,
; handler $03375E, whose first step is the grab test.
        org     $03374C
        jsr     $01166A.l               ; 03374C
        move.w  #$FFFF, 210(a4)         ; 033752
        move.l  #$0003375E, (a4)        ; 033758
        jsr     $01A99C.l               ; 03375E grab test
