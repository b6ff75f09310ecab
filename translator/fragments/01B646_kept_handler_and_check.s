; kept handler $01B658, then the common check
        org     $01B646
        move.l  #$0001B658, 54(a4)      ; 01B646
        bsr.w   $01B7D4                 ; 01B64E
