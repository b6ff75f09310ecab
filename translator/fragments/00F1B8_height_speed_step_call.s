; height speed step with bit 3 of byte +224
        org     $00F1B8
        bsr.w   $00EF24                 ; 00F1B8
