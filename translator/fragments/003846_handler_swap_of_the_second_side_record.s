; handler swap of the second side record
        org     $003844
        filler  2                       ; 003844
        lea     $300(a5), a4            ; 003846
        bsr.w   $0039E2                 ; 00384A
