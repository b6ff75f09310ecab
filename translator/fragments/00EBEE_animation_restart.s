; animation restarted
        org     $00EBEE
        move.w  #$FFFF, 120(a4)         ; 00EBEE
        jsr     $4D50.w                 ; 00EBF4 animation step
