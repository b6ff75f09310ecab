; object frame tail: animation step
        org     $03DD9A
        jsr     $4D50.l                 ; 03DD9A
