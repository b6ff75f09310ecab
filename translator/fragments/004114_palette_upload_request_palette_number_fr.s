; palette upload request: palette number from the table, then the palette copy set-up
        org     $004114
        add.w   d1, d0                  ; 004114
        lea     $41C4.w, a0             ; 004116
        move.w  0(a0,d0.w), d1          ; 00411A
        addi.w  #14, d1                 ; 00411E
        bra.w   $00460E                 ; 004122
