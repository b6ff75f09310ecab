; collision pass: the kind bit test of a slot pair, and its result: the saved
; D0/D1 back, then the next slot of the second record (bit clear) or the
; geometry test (bit set)
        org     $0034FA
        jsr     $013F16.l               ; 0034FA bit-set test
        move.w  d0, d2                  ; 003500 the bit
        movem.l (a7)+, d0-d1            ; 003502
        tst.w   d2                      ; 003506
        beq.w   $00334E                 ; 003508
        bra.w   $003228                 ; 00350C
