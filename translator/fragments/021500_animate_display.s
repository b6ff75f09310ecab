        org     $021500
        jsr     $4D50.w                 ; 021500 animation step
        jmp     $5152.w                 ; 021504 display request
