; at the hold: pending action 1, then pending 2 and the return to idle
        org     $04E2FE
        tst.b   124(a4)                 ; 04E2FE
        bpl.w   $04E0C0                 ; 04E302
        move.b  #1, 442(a4)             ; 04E306
        jsr     $00014A3C.l             ; 04E30C
        move.b  #2, 442(a4)             ; 04E312
        jmp     $0001ADE2.l             ; 04E318
