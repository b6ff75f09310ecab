; state that only ends the frame through the shared fighter tail
        org     $00EE70
        bra.w   $00EB0A                 ; 00EE70
