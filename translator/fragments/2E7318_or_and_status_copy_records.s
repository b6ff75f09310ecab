; table records read as code: adds of 6 to D1.b and D2.b, bit tests, long copies through A2
; and A3, copies of the status word and ORs into D3.b, with a branch back onto an illegal opcode
        org     $2E7318
        ori.b   #$9E, d3               ; 2E7318
        move.w  sr, d0                 ; 2E731C
        .word   $4AFC                  ; 2E731E illegal
        filler  16                     ; 2E7320
        addq.b  #6, d2                 ; 2E7330
        btst    d0, d1                 ; 2E7332
        move.l  (a2), (a2)             ; 2E7334
        addq.b  #6, d1                 ; 2E7336
        andi.b  #3, d2                 ; 2E7338
        move.l  (a3), (a2)             ; 2E733C
        addq.b  #6, d1                 ; 2E733E
        move.w  sr, d0                 ; 2E7340
        addq.b  #6, d1                 ; 2E7342
        ori.b   #$9E, d3               ; 2E7344
        bra.s   $2E7318                ; 2E7348
