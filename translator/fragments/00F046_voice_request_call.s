; voice request of the object
        org     $00F046
        bsr.w   $010B5C                 ; 00F046
