; the side call task ends
        org     $020496
        jmp     $2C2C.w                 ; 020496
