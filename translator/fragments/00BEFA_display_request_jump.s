; display request jump
        org     $00BEF8
        filler  2                       ; 00BEF8
        jmp     $5152.w                 ; 00BEFA
