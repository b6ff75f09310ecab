; y pixel word from D0, then a random byte
        org     $00E0A0
        move.w  d0, 28(a4)              ; 00E0A0
        jsr     $2B2C.w                 ; 00E0A4
