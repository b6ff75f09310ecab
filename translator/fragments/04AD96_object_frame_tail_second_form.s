; object frame tail (second form): animation step
        org     $04AD96
        jsr     $4D50.l                 ; 04AD96
