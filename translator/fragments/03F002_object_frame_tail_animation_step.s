; object frame tail (second form): animation step
        org     $03F002
        jsr     $4D50.l                 ; 03F002
