; screen object: the shared jump to the sprite strip writer
        org     $00D310
        filler  2                       ; 00D310
        jmp     $6E4C.w                 ; 00D312
