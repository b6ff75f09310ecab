; handler swap of the first side record
        org     $00383C
        lea     $100(a5), a4            ; 00383C
        bsr.w   $0039E2                 ; 003840
