; call of the mode-dependent update, then launch or side flag by its Z result
        org     $01B7C4
        filler  2                       ; 01B7C4
        bsr.w   $01B7D4                 ; 01B7C6
        nop                             ; 01B7CA
        beq.w   $01AA10                 ; 01B7CC
        bra.w   $01AB2E                 ; 01B7D0
