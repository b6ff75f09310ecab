; step handler: records the history byte and counts the step as matched
        org     $012030
        move.b  d6, $66E8(a5)          ; 012030
        subq.w  #1, d1                 ; 012034
        beq.w   $011D9A                ; 012036
        bra.w   $011DBC                ; 01203A
