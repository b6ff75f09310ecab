; counted motion loop, then a wait on the other record's byte +212
        org     $00C780
        bra.s   $00C7C6                 ; 00C780
