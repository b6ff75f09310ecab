; after the action selection: Z clear the input masking at $00F954, Z set
; the jump by the direction nibble
        org     $00FB2A
        nop                             ; 00FB2A
        bne.w   $00F954                 ; 00FB2C
