; object set-up: action $40, variant 10, parameter block $27C318
        org     $061E36
        move.w  #$0040, d0              ; 061E36
        moveq   #10, d1                 ; 061E3A
        lea     $0027C318.l, a0         ; 061E3C
        jsr     $6BD2.w                 ; 061E42 object set-up
