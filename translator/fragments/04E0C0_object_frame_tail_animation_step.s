; object frame tail: animation step
        org     $04E0C0
        jsr     $4D50.l                 ; 04E0C0
