; Handler $0350A4: the vertical motion step, then back to the state's
; animation step.
        org     $03509C
        filler  2                       ; 03509C the code starts at 03509E
        move.l  #$000350A4, (a4)        ; 03509E
        jsr     $002F34.l               ; 0350A4 vertical motion step
        bra.w   $033892                 ; 0350AA
