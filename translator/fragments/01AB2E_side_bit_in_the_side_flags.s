; side bit in the side flags
        org     $01AB2C
        filler  2                       ; 01AB2C
        bsr.w   $01AB60                 ; 01AB2E
