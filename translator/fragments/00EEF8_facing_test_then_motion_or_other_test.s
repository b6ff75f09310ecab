; facing bit set: back to the vertical motion step at $00EE4E; clear: the
; state test of the other fighter
        org     $00EEF8
        btst    #0, 49(a4)              ; 00EEF8
        bne.w   $00EE4E                 ; 00EEFE
        bsr.w   $00F9C4                 ; 00EF02
