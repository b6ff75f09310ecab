; facing bit clear: the call of $00F97E
        org     $00FFA0
        bsr.w   $00F97E                 ; 00FFA0
