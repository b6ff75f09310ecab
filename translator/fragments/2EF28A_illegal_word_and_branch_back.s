; words read as code: an illegal word, and further on an OR of D6.b into D2.b with a branch back
; onto it
        org     $2EF28A
        .word   $4AFC                  ; 2EF28A illegal
        filler  24                     ; 2EF28C
        or.b    d6, d2                 ; 2EF2A4
        bra.s   $2EF28A                ; 2EF2A6
