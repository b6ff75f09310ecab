; aux task: set up the object of action $1D80 from the parameter block at $24B6A2
        org     $05076C
        move.w  #$1D80, d0              ; 05076C
        moveq   #32, d1                 ; 050770
        lea     $24B6A2.l, a0           ; 050772
        jsr     $6BD2.w                 ; 050778
