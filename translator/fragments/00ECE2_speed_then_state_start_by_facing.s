; speed from the motion record; facing set: the state start at $00F314;
; clear: action 27 or 30 at $00FAD2
        org     $00ECE2
        move.l  (a3), 80(a4)            ; 00ECE2
        btst    #0, 49(a4)              ; 00ECE6
        bne.w   $00F314                 ; 00ECEC
        bra.w   $00FAD2                 ; 00ECF0
