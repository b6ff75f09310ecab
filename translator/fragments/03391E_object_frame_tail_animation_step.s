; object frame tail: animation step
        org     $03391E
        jsr     $4D50.l                 ; 03391E
