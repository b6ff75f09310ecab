; facing update from the two fighters' positions
        org     $00FC40
        jsr     $00011644.l             ; 00FC40
