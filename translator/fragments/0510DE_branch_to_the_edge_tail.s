; branch to the edge tail
        org     $0510DE
        bra.w   $04FAFA                 ; 0510DE
