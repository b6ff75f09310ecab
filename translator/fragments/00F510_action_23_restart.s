; action 23: restart the animation and step it
        org     $00F510
        move.w  #23, 114(a4)            ; 00F510
        move.w  #$FFFF, 120(a4)         ; 00F516
        jsr     $4D50.l                 ; 00F51C
