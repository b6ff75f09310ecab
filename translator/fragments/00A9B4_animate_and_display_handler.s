; Handler of animate-and-display objects.
        org     $00A9B4
        bra.w   $00A408                 ; 00A9B4
