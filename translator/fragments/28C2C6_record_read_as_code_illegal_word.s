; palette record read as code: a byte store beside A5, a branch over the rest
; of the record and an illegal word
        org     $28C2C6
        move.b  d0, $1B42(a5)           ; 28C2C6
        bra.s   $28C316                 ; 28C2CA
        filler  74                      ; 28C2CC
        .word   $4AFC                   ; 28C316 illegal
