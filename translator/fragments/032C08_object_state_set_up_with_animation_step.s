; object state set-up with animation step
        org     $032C08
        move.l  194(a4), 80(a4)         ; 032C08
        move.l  198(a4), 88(a4)         ; 032C0E
        andi.b  #$7F, 225(a4)           ; 032C14
        andi.b  #$7F, 227(a4)           ; 032C1A
        move.w  212(a4), 114(a4)        ; 032C20
        jsr     $4D50.l                 ; 032C26
