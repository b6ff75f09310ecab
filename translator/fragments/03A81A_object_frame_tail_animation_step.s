; object frame tail: animation step
        org     $03A81A
        jsr     $4D50.l                 ; 03A81A
