; bit 2 of the flag byte +229 cleared
        org     $01A784
        andi.b  #$FB, 229(a4)           ; 01A784
        rts                             ; 01A78A
