; object frame tail: animation step
        org     $045F3E
        jsr     $4D50.l                 ; 045F3E
