; end marker of the colour upload buffer, pointer stored
        org     $004274
        filler  2                       ; 004274
        move.w  #$FFFF, (a2)            ; 004276
        move.l  a2, $5920(a5)           ; 00427A
        rts                             ; 00427E
