; system sequence timer 10 and state 2, then back
        org     $000B4A
        move.w  #10, $10FCDC.l          ; 000B4A from $000B4E: ori.b #$DC, (a0)
        move.w  #2, $10FCD8.l           ; 000B52
        rts                             ; 000B5A
