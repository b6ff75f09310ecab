; call of $010B8E
        org     $00F73A
        bsr.w   $010B8E                 ; 00F73A
