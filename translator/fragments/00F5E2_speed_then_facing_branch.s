; horizontal speed := -D0; facing set: the reach test, clear: the call of $01293A
        org     $00F5E2
        neg.l   d0                      ; 00F5E2
        move.l  d0, 80(a4)              ; 00F5E4
        btst    #0, 49(a4)              ; 00F5E8
        bne.w   $00F5FE                 ; 00F5EE
        jsr     $01293A.l               ; 00F5F2
