; Bit D0 of the table $016A38 set: 0. Otherwise 1 when the input byte +8 is
; 48, or when bit 1 of the first input byte is set and byte +1 is above 15.
        org     $0169F8
        lea     $016A38.l, a0           ; 0169F8
        jsr     $013F16.l               ; 0169FE bit-set test
        tst.w   d0                      ; 016A04
        bra.s   $016A0E                 ; 016A06
        filler  6                       ; 016A08
        bne.s   zero                    ; 016A0E
        cmpi.b  #48, 8(a6)              ; 016A10
        beq.s   one                     ; 016A16
        btst    #1, (a6)                ; 016A18
        beq.s   zero                    ; 016A1C
        cmpi.b  #15, 1(a6)              ; 016A1E
        bls.s   zero                    ; 016A24
one:
        moveq   #1, d0                  ; 016A26
        rts                             ; 016A28
zero:
        moveq   #0, d0                  ; 016A2A
        rts                             ; 016A2C
