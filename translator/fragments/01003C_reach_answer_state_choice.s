; answer of the reach test: 0 the variant 39 state, else the state $00FFC2
        org     $01003C
        beq.w   $00FF1E                 ; 01003C
        bne.s   $00FFF6                 ; 010040
