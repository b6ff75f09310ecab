; call of $010B8E
        org     $00F7EE
        bsr.w   $010B8E                 ; 00F7EE
