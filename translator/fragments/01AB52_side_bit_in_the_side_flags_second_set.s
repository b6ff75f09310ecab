; side bit in the side flags (second set)
        org     $01AB50
        filler  2                       ; 01AB50
        bsr.w   $01A9FE                 ; 01AB52
