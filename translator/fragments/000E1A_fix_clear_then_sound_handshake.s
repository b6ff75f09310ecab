; clear the fix layer, then the handshake with the sound CPU
        org     $000E1A
        jsr     $0800.w                 ; 000E1A
        bsr.w   $00083E                 ; 000E1E
