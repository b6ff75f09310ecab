; clears a bit at (A0)+, then the tail at $017AA0
        org     $019600
        filler  2                      ; 019600 the code starts at 019602
        bclr    d0, (a0)+              ; 019602
        bra.w   $017AA0                ; 019604
