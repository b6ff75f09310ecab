; Digit writer's tile pair: the digit's tile into both attribute words, both
; stored at (A0)+, then to the return.
        org     $00AC36
        or.w    d2, d0                  ; 00AC36
        or.w    d2, d1                  ; 00AC38
        nop                             ; 00AC3A
        move.w  d0, (a0)+               ; 00AC3C
        move.w  d1, (a0)+               ; 00AC3E
        bra.s   $00AC4E                 ; 00AC40
