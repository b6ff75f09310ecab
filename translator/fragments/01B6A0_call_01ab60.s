; lone call of $01AB60
        org     $01B6A0
        bsr.w   $01AB60                 ; 01B6A0
