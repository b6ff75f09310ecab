; the stored variant restarted
        org     $030600
        move.w  216(a4), 114(a4)        ; 030600
        move.w  #$FFFF, 120(a4)         ; 030606
        jsr     $004D50.l               ; 03060C animation step
