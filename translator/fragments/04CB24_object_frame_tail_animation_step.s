; object frame tail: the animation step
        org     $04CB24
        jsr     $4D50.l                 ; 04CB24
