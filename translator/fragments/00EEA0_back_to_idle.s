; back to the idle start
        org     $00EEA0
        bra.w   $00EBC6                 ; 00EEA0
