; input merge tail: the first player's released byte, the second player's bytes
; ORed in; with bit 6 of $100000 set both pressed bytes become the repeat bytes
        org     $009402
        move.b  $5A42(a5), $5A7E(a5)    ; 009402
        move.b  $5A58(a5), d0           ; 009408
        or.b    d0, $5A7C(a5)           ; 00940C
        move.b  $5A59(a5), d0           ; 009410
        or.b    d0, $5A7D(a5)           ; 009414
        move.b  $5A5A(a5), d0           ; 009418
        or.b    d0, $5A7E(a5)           ; 00941C
        btst    #6, -$8000(a5)          ; 009420 debug: pressed := repeat
        bne.s   $00942A                 ; 009426
        rts                             ; 009428
        move.b  $5A43(a5), $5A41(a5)    ; 00942A
        move.b  $5A5B(a5), $5A59(a5)    ; 009430
        rts                             ; 009436
