; object tail: display request
        org     $056686
        jmp     $5152.w                 ; 056686
