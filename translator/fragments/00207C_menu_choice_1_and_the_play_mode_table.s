; menu choice 1, then the value table of the play mode
        org     $00207C
        move.w  #1, $5D2(a5)            ; 00207C
        cmpi.b  #5, $2842(a5)           ; 002082
        beq.s   $002092                 ; 002088
        bsr.w   $002182                 ; 00208A
        filler  4                       ; 00208E
        bsr.w   $002166                 ; 002092
