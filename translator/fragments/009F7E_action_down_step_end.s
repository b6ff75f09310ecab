; End of the debug action picker's down step: the action index kept below 32.
        org     $009F7E
        andi.w  #$1F, 112(a4)           ; 009F7E
        rts                             ; 009F84
