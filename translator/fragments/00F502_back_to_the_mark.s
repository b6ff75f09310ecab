; back to the mark of bit 2 of +224 and the hold wait
        org     $00F502
        bra.s   $00F4A8                 ; 00F502
