; spawn done: the two bits cleared, request $034A
        org     $0452F0
        filler  2                       ; 0452F0
        andi.b  #$7F, 225(a4)           ; 0452F2
        andi.b  #$7F, 226(a4)           ; 0452F8
        move.w  #$034A, d0              ; 0452FE
        jsr     $6AA8.w                 ; 045302
