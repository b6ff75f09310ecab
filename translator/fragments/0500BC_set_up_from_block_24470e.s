; object set-up from the parameter block at $24470E
        org     $0500BC
        move.w  #$0840, d0              ; 0500BC
        moveq   #32, d1                 ; 0500C0
        lea     $0024470E.l, a0         ; 0500C2
        jsr     $6BD2.w                 ; 0500C8
