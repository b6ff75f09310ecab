; reach test of the other record (A0): the distance through $011600 when the other
; is marked (bit 2 of byte +227) or airborne with bit 0 of byte +224, else D0 = -1
        org     $00F9C0
        moveq   #-1, d0                 ; 00F9C0 out of reach
        rts                             ; 00F9C2
        movea.l 182(a4), a0             ; 00F9C4
        btst    #2, 227(a0)             ; 00F9C8
        bne.s   $00F9AC                 ; 00F9CE
        btst    #1, 224(a0)             ; 00F9D0
        beq.s   $00F9C0                 ; 00F9D6
        btst    #0, 224(a0)             ; 00F9D8
        bne.s   $00F9AC                 ; 00F9DE
        bra.s   $00F9C0                 ; 00F9E0
