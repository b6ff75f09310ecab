; random byte for the press choice
        org     $026742
        jsr     $2B2C.w                 ; 026742
