; on the hook's Z: the command-input test, or the divert into the move at +408
        org     $00EC22
        bne.w   $00F930                 ; 00EC22
        bsr.w   $010B28                 ; 00EC26
