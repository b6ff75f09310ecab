; object parameters from the ROM list $01A5B4
        org     $019C00
        filler  2                       ; 019C00
        nop                             ; 019C02
        lea     $01A5B4(pc), a0         ; 019C04
        bsr.w   $017796                 ; 019C08
