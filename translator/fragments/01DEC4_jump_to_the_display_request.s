; after the animation step: on to the display request
        org     $01DEC4
        jmp     $5152.w                 ; 01DEC4 display request
