; banked data read as code: a byte copy and a branch onto an illegal word
        org     $2C09AC
        move.b  d1, d0                  ; 2C09AC
        bra.s   $2C0A10                 ; 2C09AE
        filler  96                      ; 2C09B0
        .word   $4AFC                   ; 2C0A10 illegal
