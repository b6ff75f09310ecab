; animation variant 190, then the animation step
        org     $04323C
        move.w  #$BE, 114(a4)           ; 04323C
        jsr     $4D50.l                 ; 043242
