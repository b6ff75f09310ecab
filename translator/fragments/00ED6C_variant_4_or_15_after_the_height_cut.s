; after the height speed cut at $00EF24: variant 4, or 15 when bit 3 of byte +224 is set
        org     $00ED6C
        nop                             ; 00ED6C
        move.w  #4, 114(a4)             ; 00ED6E
        btst    #3, 224(a4)             ; 00ED74
        beq.w   $00ED84                 ; 00ED7A
        move.w  #15, 114(a4)            ; 00ED7E
