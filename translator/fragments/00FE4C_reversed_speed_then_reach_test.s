; speed from (A3) reversed; by the facing bit the reach test of the other
; object or the step at $00FE2E
        org     $00FE4C
        move.l  (a3), 80(a4)            ; 00FE4C
        neg.l   80(a4)                  ; 00FE50
        btst    #0, 49(a4)              ; 00FE54
        beq.s   $00FE2E                 ; 00FE5A
        bsr.w   $00F97E                 ; 00FE5C
