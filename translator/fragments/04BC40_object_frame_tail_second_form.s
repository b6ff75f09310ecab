; object frame tail (second form): animation step
        org     $04BC40
        jsr     $4D50.l                 ; 04BC40
