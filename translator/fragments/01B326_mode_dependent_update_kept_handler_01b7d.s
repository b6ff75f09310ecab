; mode-dependent update, kept handler $01B7D0
        org     $01B324
        filler  2                       ; 01B324
        move.l  #$0001B7D0, 54(a4)      ; 01B326
        bra.w   $01B7C6                 ; 01B32E
