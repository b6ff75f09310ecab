; lone call of $01D542
        org     $01D2EA
        bsr.w   $01D542                 ; 01D2EA
