; table records read as code: subtractions from D1.b and D2.b, bit tests and long copies to
; places indexed off A4, then a loop that the run never leaves; the loop head $2E7A2C is the
; immediate word of the mask at $2E7A2A, the word at $2E7A3C the index word of a copy
        org     $2E7A0A
        subq.b  #3, d2                 ; 2E7A0A
        btst    d0, d1                 ; 2E7A0C
        move.l  (a6)+, 0(a4,d3.w)      ; 2E7A0E
        btst    d0, d1                 ; 2E7A12
        subq.b  #3, d1                 ; 2E7A14
        andi.b  #3, d2                 ; 2E7A16
        move.l  -(a2), -64(a4,a4.w)    ; 2E7A1A
        subq.b  #3, d1                 ; 2E7A1E
        andi.b  #3, d2                 ; 2E7A20
        move.l  -(a6), -64(a4,a4.w)    ; 2E7A24
        subq.b  #3, d1                 ; 2E7A28
        andi.b  #3, d2                 ; 2E7A2A
        .word   $29AA,$C080,$5701      ; 2E7A2E move.l -16256(a2),1(a4,d5.w)
        andi.b  #3, d2                 ; 2E7A34
        .word   $29AD,$C080,$5702      ; 2E7A38 move.l -16256(a5),2(a4,d5.w)
        btst    d0, d1                 ; 2E7A3E
        move.l  0(a0,d3.w), 6(a4,d5.l) ; 2E7A40
        subi.b  #$60, d3               ; 2E7A46
        bra.s   $2E7A2C                ; 2E7A4A
