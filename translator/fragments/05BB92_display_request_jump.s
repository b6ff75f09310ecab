; scene object tail, second half: the display request
        org     $05BB92
        jmp     $5152.w                 ; 05BB92 display request
