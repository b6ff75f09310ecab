; action from the word list at A0, then the speed scaling each frame
        org     $034274
        move.w  2(a0), 114(a4)          ; 034274
        jsr     $004D50.l               ; 03427A
        move.l  #$00034286, (a4)        ; 034280
        move.l  80(a4), d0              ; 034286
        move.w  84(a4), d1              ; 03428A
        jsr     $002DF4.l               ; 03428E
