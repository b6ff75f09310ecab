; Grab test call; on its Z flag, the state test call or the jump to the
; shared end.
        org     $03249C
        filler  2                       ; 03249C the code starts at 03249E
        jsr     $01A99C.l               ; 03249E
        beq.s   $0324AC                 ; 0324A4
        jmp     $01AE2C.l               ; 0324A6
        jsr     $01AF72.l               ; 0324AC
