; faded palettes of the caller's list
        org     $05D0BC
        jsr     $4478.w                 ; 05D0BC
