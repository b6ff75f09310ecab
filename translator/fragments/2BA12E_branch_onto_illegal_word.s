; data read as code: a branch onto an illegal opcode
        org     $2BA12E
        bra.s   $2BA198                ; 2BA12E
        filler  104                    ; 2BA130
        .word   $4AFC                  ; 2BA198 illegal
