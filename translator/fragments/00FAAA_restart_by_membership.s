; after the membership test: Z set restarts variant 21; Z clear starts
; variant 4 with the handler $010054 (bit 2 of +224 cleared, facing update)
        org     $00FAAA
        bne.w   $010042                 ; 00FAAA
        bra.w   $00F450                 ; 00FAAE
