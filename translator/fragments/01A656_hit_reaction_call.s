; object frame tail: the hit reaction after the animation step
        org     $01A656
        jsr     $11A54.l                ; 01A656
