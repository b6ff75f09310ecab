; every frame: speed scaling, then the vertical motion step
        org     $03CC74
        move.l  #$0003CC7A, (a4)        ; 03CC74
        jsr     $1A88C.l                ; 03CC7A speed scaling
        jsr     $2F34.l                 ; 03CC80 vertical motion step
