; after the attack choice: with an attack chosen, on at $00F7EE; otherwise
; the call of $00EF36
        org     $00EE28
        bne.w   $00F7EE                 ; 00EE28
        bsr.w   $00EF36                 ; 00EE2C
        nop                             ; 00EE30
