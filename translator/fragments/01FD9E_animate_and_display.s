; animate and display: the animation step, then the display request
        org     $01FD9E
        jsr     $4D50.w                 ; 01FD9E
        jmp     $5152.w                 ; 01FDA2
