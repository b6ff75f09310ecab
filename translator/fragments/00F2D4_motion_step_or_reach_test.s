; by the facing bit: back to the motion step at $00F224, or the state test
; of the other object
        org     $00F2D4
        btst    #0, 49(a4)              ; 00F2D4
        bne.w   $00F224                 ; 00F2DA
        bsr.w   $00F9C4                 ; 00F2DE
