; back to the edge tail
        org     $051900
        bra.w   $04FAFA                 ; 051900
