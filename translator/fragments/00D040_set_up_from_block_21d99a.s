; Object set-up from the parameter block $21D99A.
        org     $00D040
        move.w  #$0A80, d0              ; 00D040
        moveq   #10, d1                 ; 00D044
        lea     $0021D99A.l, a0         ; 00D046
        bsr.w   $006BD2                 ; 00D04C object set-up
