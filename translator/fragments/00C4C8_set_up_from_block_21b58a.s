; Object set-up from the parameter block $21B58A, then the bar rows.
        org     $00C4C8
        move.w  #$1240, d0              ; 00C4C8
        moveq   #10, d1                 ; 00C4CC
        lea     $0021B58A.l, a0         ; 00C4CE
        bsr.w   $006BD2                 ; 00C4D4
        bsr.w   $006D82                 ; 00C4D8
