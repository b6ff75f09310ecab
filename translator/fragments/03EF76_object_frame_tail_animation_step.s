; object frame tail: animation step
        org     $03EF76
        jsr     $4D50.l                 ; 03EF76
