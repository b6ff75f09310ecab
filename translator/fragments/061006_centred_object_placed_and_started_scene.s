; centred object placed and started, scene work word lowered
        org     $061004
        filler  2                       ; 061004
        move.b  #2, 48(a4)              ; 061006
        move.b  #1, 49(a4)              ; 06100C
        move.w  #$0800, 44(a4)          ; 061012
        move.w  #25, 112(a4)            ; 061018
        clr.w   114(a4)                 ; 06101E
        move.w  #160, 24(a4)            ; 061022
        move.w  #176, 28(a4)            ; 061028
        bra.w   $05EDEE                 ; 06102E
