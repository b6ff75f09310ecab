; The state's handler becomes the grab test call at $03249E.
        org     $032498
        move.l  #$0003249E, (a4)        ; 032498
