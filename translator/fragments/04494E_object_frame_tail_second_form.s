; object frame tail (second form): animation step
        org     $04494E
        jsr     $4D50.l                 ; 04494E
