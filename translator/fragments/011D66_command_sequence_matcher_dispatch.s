; command sequence matcher: dispatch of a later step
        org     $011D64
        filler  2                      ; 011D64 the code starts at 011D66
        move.b  -(a2), d6              ; 011D66
        moveq   #0, d5                 ; 011D68
        move.b  (a6), d5               ; 011D6A
        movea.l $011D72(pc,d5.w), a0   ; 011D6C
        jmp     (a0)                   ; 011D70
