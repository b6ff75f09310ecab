; facing set: the action-set test; clear: variant 33 or 36 by the other
; fighter's byte +238 (the restart at $00FD06)
        org     $00FABA
        btst    #0, 49(a4)              ; 00FABA facing
        beq.w   $00FD06                 ; 00FAC0
        jsr     $1293A.l                ; 00FAC4 action-set test
