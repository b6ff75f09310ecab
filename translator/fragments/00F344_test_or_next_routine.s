; after a hook call: Z set repeats the test of $010B28, Z clear goes on with the
; routine chosen for the state end
        org     $00F344
        bne.w   $00F930                 ; 00F344
        bsr.w   $010B28                 ; 00F348
