; drawing code $F1 into byte +58
        org     $01241A
        move.b  #$F1, 58(a4)            ; 01241A
        rts                             ; 012420
