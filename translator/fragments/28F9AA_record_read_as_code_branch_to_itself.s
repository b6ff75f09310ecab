; palette record read as code: two byte ORs, then a branch to itself
        org     $28F9AA
        or.b    d2, d3                  ; 28F9AA
        and.b   d4, d5                  ; 28F9AC
        bra.s   $28F9AE                 ; 28F9AE
