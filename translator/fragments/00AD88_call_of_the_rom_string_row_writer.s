; call of the ROM string row writer
        org     $00AD88
        bsr.w   $00B240                 ; 00AD88
