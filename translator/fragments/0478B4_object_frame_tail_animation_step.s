; object frame tail: animation step
        org     $0478B4
        jsr     $4D50.l                 ; 0478B4
