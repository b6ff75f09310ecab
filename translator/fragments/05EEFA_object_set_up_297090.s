; object set-up: action $40, variant 20, parameter block $297090
        org     $05EEFA
        move.w  #$0040, d0              ; 05EEFA
        moveq   #20, d1                 ; 05EEFE
        lea     $00297090.l, a0         ; 05EF00
        jsr     $6BD2.w                 ; 05EF06 object set-up
