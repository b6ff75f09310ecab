; Animation step, then the display request.
        org     $00A408
        bsr.w   $004D50                 ; 00A408
        bra.w   $005152                 ; 00A40C
