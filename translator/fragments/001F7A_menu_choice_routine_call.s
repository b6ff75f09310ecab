; The routine of the menu choice.
        org     $001F7A
        nop                             ; 001F7A
        bsr.w   $002226                 ; 001F7C
