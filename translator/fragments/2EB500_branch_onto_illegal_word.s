; data read as code: a branch onto an illegal opcode
        org     $2EB500
        bra.s   $2EB568                ; 2EB500
        filler  102                    ; 2EB502
        .word   $4AFC                  ; 2EB568 illegal
