; back to the edge tail
        org     $0518A4
        bra.w   $04FAFA                 ; 0518A4
