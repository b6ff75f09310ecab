; object frame tail (flag-update form): animation step
        org     $03DE26
        jsr     $4D50.l                 ; 03DE26
