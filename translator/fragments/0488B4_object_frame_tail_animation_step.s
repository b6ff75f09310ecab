; object frame tail: animation step
        org     $0488B4
        jsr     $4D50.l                 ; 0488B4
