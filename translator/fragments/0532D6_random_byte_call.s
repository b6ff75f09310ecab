; random byte
        org     $0532D6
        jsr     $2B2C.w                 ; 0532D6
