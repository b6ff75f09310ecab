; wait 180 frames from a random start
        org     $053018
        filler  2                       ; 053018
        move.w  #$00B4, 210(a4)         ; 05301A
        move.l  #$00053036, (a4)        ; 053020
        jsr     $2B2C.w                 ; 053026
