; run counter of the input history: a new run of the value in D0.b, or the run
; grown by one, then the command matcher's record loop with D0 = 0
        org     $011CFA
        bne.s   $011D04                 ; 011CFA new value
        addq.w  #1, 2(a2)               ; 011CFC run grows
        bra.s   $011D0C                 ; 011D00
        filler  2                       ; 011D02
        move.b  d0, (a2)                ; 011D04
        move.w  #1, 2(a2)               ; 011D06 new run
        moveq   #0, d0                  ; 011D0C
