; command sequence matcher: bit test tail of the step handlers that pushed D0.w
        org     $011F00
        filler  2                      ; 011F00 the code starts at 011F02
        andi.b  #$F0, d0               ; 011F02
        and.b   d0, d5                 ; 011F06
        beq.w   $011F18                ; 011F08
        move.w  (a7)+, d0              ; 011F0C
        subq.w  #1, d1                 ; 011F0E
        beq.w   $011D9A                ; 011F10
        bra.w   $011DBC                ; 011F14
        move.w  (a7)+, d0              ; 011F18
        bra.w   $011DBE                ; 011F1A
