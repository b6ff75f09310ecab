; reach test call
        org     $00F5FE
        bsr.w   $00F97E                 ; 00F5FE
