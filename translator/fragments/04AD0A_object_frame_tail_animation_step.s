; object frame tail: animation step
        org     $04AD0A
        jsr     $4D50.l                 ; 04AD0A
