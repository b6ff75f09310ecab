; the move's first variant restarted, then the state at $03AD64
        org     $03AD52
        move.w  210(a4), 114(a4)        ; 03AD52
        move.w  #$FFFF, 120(a4)         ; 03AD58
        jsr     $4D50.l                 ; 03AD5E
