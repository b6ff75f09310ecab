; animation start with the action variant +212
        org     $0418E8
        move.w  212(a4), 114(a4)        ; 0418E8
        jsr     $4D50.l                 ; 0418EE
