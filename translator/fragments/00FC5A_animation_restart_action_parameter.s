; animation restart with action parameter 35
        org     $00FC58
        filler  2                      ; 00FC58 the code starts at 00FC5A
        move.w  #35, 114(a4)           ; 00FC5A
        move.w  #$FFFF, 120(a4)        ; 00FC60
        jsr     $4D50.l                ; 00FC66
