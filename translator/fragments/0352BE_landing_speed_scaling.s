; Handler $0352C4: speed scaling.
        org     $0352BC
        filler  2                       ; 0352BC the code starts at 0352BE
        move.l  #$000352C4, (a4)        ; 0352BE
        jsr     $01A88C.l               ; 0352C4
