; lone call of $01AB60
        org     $01B57C
        bsr.w   $01AB60                 ; 01B57C
