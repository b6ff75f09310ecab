; faded palettes of the caller's list
        org     $00DD88
        jsr     $4478.w                 ; 00DD88
