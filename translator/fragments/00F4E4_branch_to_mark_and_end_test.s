; back to the mark and end test at $00F4A8
        org     $00F4E4
        bra.s   $00F4A8                 ; 00F4E4
