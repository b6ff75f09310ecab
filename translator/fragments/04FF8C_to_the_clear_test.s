; on to the object clear test
        org     $04FF8C
        bra.w   $050022                 ; 04FF8C
