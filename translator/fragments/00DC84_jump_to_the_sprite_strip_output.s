; jump to the sprite strip output
        org     $00DC84
        jmp     $6E4C.w                 ; 00DC84
