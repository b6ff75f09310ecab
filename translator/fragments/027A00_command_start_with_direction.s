; command start: a running step goes on at $027970; else the bit-3 event
; test, then bit 0 of A6+4, the 600-frame step timer and the direction
; towards A3 kept in +372 and in the attribute record
        org     $027A00
        bne.w   $027970                 ; 027A00
        bsr.w   $0267AC                 ; 027A04
        bpl.s   $027A0C                 ; 027A08
        rts                             ; 027A0A
        ori.b   #1, 4(a6)               ; 027A0C
        move.w  #$0258, 354(a4)         ; 027A12 step timer
        bsr.w   $02676A                 ; 027A18 direction
        move.b  d1, 372(a4)             ; 027A1C
        movea.l 422(a4), a0             ; 027A20
        move.b  d1, 111(a0)             ; 027A24
        move.b  #4, 371(a4)             ; 027A28
        rts                             ; 027A2E
