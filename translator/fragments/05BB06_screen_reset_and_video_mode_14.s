; Screen reset: layer word $FF00, screen position 0, then video mode 14.
        org     $05BB06
        move.w  #$FF00, $30A6(a5)       ; 05BB06
        clr.l   $307E(a5)               ; 05BB0C
        clr.l   $308E(a5)               ; 05BB10
        moveq   #14, d0                 ; 05BB14
        jsr     $3C6E.w                 ; 05BB16
