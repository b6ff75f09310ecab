; lone call of $01AB60
        org     $01B462
        bsr.w   $01AB60                 ; 01B462
