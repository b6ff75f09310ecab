; State $00E07E: palette request, then the sprite placement.
        org     $00E07E
        move.w  #$FFFF, 104(a4)         ; 00E07E
        jsr     $732C.w                 ; 00E084
        jmp     $70C8.w                 ; 00E088
