; faded palettes of the list in A0
        org     $00D112
        jsr     $4478.w                 ; 00D112
