; voice request for the object
        org     $00F7E8
        bsr.w   $010B5C                 ; 00F7E8
