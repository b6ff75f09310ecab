; variant from the word +4 of the record at A0, the animation restarted
        org     $036778
        move.w  4(a0), 114(a4)          ; 036778
        move.w  #$FFFF, 120(a4)         ; 03677E
        jsr     $004D50.l               ; 036784
