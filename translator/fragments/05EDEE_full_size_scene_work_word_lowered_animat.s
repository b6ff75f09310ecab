; full size, scene work word lowered, animation step
        org     $05EDEC
        filler  2                       ; 05EDEC
        move.w  #$FFFF, 46(a4)          ; 05EDEE
        subq.w  #1, $5D2(a5)            ; 05EDF4
        jsr     $4D50.w                 ; 05EDF8
