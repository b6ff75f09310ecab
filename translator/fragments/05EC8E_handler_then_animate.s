; handler $05EC98, then back to the animation step
        org     $05EC8E
        move.l  #$0005EC98, (a4)        ; 05EC8E
        bra.w   $05DDEE                 ; 05EC94
