; faded palettes of the list at $050098 (a 4-cycle step without effect between)
        org     $050018
        lea     $050098(pc), a0         ; 050018
        nop                             ; 05001C
        jsr     $4410.w                 ; 05001E
