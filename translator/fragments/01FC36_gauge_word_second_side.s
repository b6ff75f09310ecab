; gauge word of the second side, then both gauge words at 32 when both sides are in the same state
        org     $01FC34
        filler  2                      ; 01FC34 the code starts at 01FC36
        cmp.w   $370(a5), d3           ; 01FC36
        bne.s   $01FC40                ; 01FC3A
        move.w  d5, $438(a5)           ; 01FC3C
        movem.l d1-d2/a0, -(a7)        ; 01FC40
        bsr.w   $01FE12                ; 01FC44
        tst.w   d1                     ; 01FC48
        beq.s   $01FC58                ; 01FC4A
        move.w  #$0020, $238(a5)       ; 01FC4C
        move.w  #$0020, $438(a5)       ; 01FC52
        movem.l (a7)+, d1-d2/a0        ; 01FC58
        rts                            ; 01FC5C
