        org     $051480
        bpl.s   $05142A                 ; 051480
        movem.l d0-d1/a0, -(a7)         ; 051482
        move.w  #$27, d0                ; 051486
        jsr     $6A7E.w                 ; 05148A request unless repeated
        movem.l (a7)+, d0-d1/a0         ; 05148E
        bra.w   $04FAFA                 ; 051492
