; object frame tail of the move module: animation step
        org     $03C916
        jsr     $4D50.l                 ; 03C916
