; facing clear: the work word countdown at $016564; set: on to the
; reaction variant 27 (30 when the holder's byte +238 is above 1)
        org     $0165E4
        btst    #0, 49(a4)              ; 0165E4
        beq.w   $016564                 ; 0165EA
        bra.s   $0165FC                 ; 0165EE
