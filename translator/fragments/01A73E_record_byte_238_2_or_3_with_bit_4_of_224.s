; record byte +238 := 2, or 3 with bit 4 of +224
        org     $01A73C
        filler  2                       ; 01A73C
        move.b  #2, 238(a4)             ; 01A73E
        btst    #4, 224(a4)             ; 01A744
        beq.w   $01A754                 ; 01A74A
        move.b  #3, 238(a4)             ; 01A74E
        rts                             ; 01A754
