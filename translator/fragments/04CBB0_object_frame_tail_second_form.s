; object frame tail (second form): animation step
        org     $04CBB0
        jsr     $4D50.l                 ; 04CBB0
