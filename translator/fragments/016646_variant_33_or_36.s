; action variant 33, 36 when byte +238 of the holder is not 1, then the animation step
        org     $016646
        move.w  #33, 114(a4)            ; 016646
        movea.l 178(a4), a0             ; 01664C
        cmpi.b  #1, 238(a0)             ; 016650
        beq.w   $016660                 ; 016656
        move.w  #36, 114(a4)            ; 01665A
        jsr     $4D50.l                 ; 016660
