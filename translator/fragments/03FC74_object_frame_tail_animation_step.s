; object frame tail: animation step
        org     $03FC74
        jsr     $4D50.l                 ; 03FC74
