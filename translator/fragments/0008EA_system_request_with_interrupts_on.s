; system request: the word for the system ROM, the latch, then the interrupt
; mask cleared
        org     $0008EA
        move.w  d0, $10FCE6.l           ; 0008EA
        move.b  d0, $3A0001.l           ; 0008F0
        andi.w  #$F0FF, sr              ; 0008F6
