; decision flags from D1.b, sub-step count 4
        org     $028406
        move.b  d1, 372(a4)             ; 028406
        move.b  #4, 371(a4)             ; 02840A
        rts                             ; 028410
