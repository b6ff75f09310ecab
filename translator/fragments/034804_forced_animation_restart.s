; forced animation restart
        org     $034804
        move.w  #$FFFF, 120(a4)        ; 034804
        jsr     $4D50.l                ; 03480A
