; back to the idle start; speed from the motion record, reversed; facing
; clear: the state start at $00F314; set: the reach test of the other fighter
        org     $01000A
        bra.w   $00EBC6                 ; 01000A
        move.l  (a3), 80(a4)            ; 01000E
        neg.l   80(a4)                  ; 010012
        btst    #0, 49(a4)              ; 010016
        beq.w   $00F314                 ; 01001C
        bsr.w   $00F97E                 ; 010020
