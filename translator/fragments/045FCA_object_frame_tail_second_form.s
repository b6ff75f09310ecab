; object frame tail (second form): animation step
        org     $045FCA
        jsr     $4D50.l                 ; 045FCA
