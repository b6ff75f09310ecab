; horizontal speed from D0, animation variant from the word +194, animation step
        org     $044446
        move.l  d0, 80(a4)              ; 044446
        move.w  194(a4), 114(a4)        ; 04444A
        jsr     $4D50.l                 ; 044450
