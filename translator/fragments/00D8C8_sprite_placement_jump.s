; end of the frame through the sprite placement tail
        org     $00D8C8
        jmp     $6E4C.w                 ; 00D8C8
