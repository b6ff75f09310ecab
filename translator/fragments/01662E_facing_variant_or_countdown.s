; facing set: action variant 33 (36 when byte +238 of the holder is not 1) and the
; animation step; clear: the countdown of the work word at $016564
        org     $01662E
        btst    #0, 49(a4)              ; 01662E
        beq.w   $016564                 ; 016634
        bra.s   $016646                 ; 016638
