; reach test: Z set gives D0 = -1; the guard bit 2 of the other's byte +225
; gives D0 = 0; else the distance check
        org     $00F99E
        beq.w   $00F9C0                 ; 00F99E out of reach
        btst    #2, 225(a0)             ; 00F9A2 guard bit
        bne.w   $00F9BC                 ; 00F9A8 in reach
