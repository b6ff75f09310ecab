; stage layer words before the video mode set-up at $05021E
        org     $050206
        move.w  #$4040, $306C(a5)       ; 050206
        move.w  #$005F, $306E(a5)       ; 05020C
        move.w  #$1040, $3074(a5)       ; 050212
        move.w  #$1840, $3076(a5)       ; 050218
