; object frame tail: animation step
        org     $04BBB4
        jsr     $4D50.l                 ; 04BBB4
