; height speed step with bit 3 of byte +224
        org     $00F05C
        bsr.w   $00EF24                 ; 00F05C
