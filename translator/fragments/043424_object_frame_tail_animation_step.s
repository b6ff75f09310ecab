; object frame tail: animation step
        org     $043424
        jsr     $4D50.l                 ; 043424
