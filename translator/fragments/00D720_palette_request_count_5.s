; word +96 := 5, then the palette request
        org     $00D720
        move.w  #5, 96(a4)              ; 00D720
        jsr     $732C.w                 ; 00D726
