; object frame tail: animation step
        org     $049970
        filler  2                       ; 049970
        jsr     $4D50.l                 ; 049972
