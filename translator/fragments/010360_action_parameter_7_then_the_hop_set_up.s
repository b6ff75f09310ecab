; action parameter 7, then the hop set-up
        org     $010360
        move.w  #7, 114(a4)             ; 010360
        bra.w   $00EFF4                 ; 010366
