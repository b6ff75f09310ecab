; animation step of the animate-and-display tail
        org     $0543BE
        jsr     $4D50.w                 ; 0543BE
