; the following phase: marker in +210, then the opponent frame test
        org     $0420CA
        move.w  #$FFFF, 210(a4)         ; 0420CA
        move.l  #$000420D6, (a4)        ; 0420D0
        jsr     $1A99C.l                ; 0420D6 opponent frame test
