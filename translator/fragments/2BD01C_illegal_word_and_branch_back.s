; words read as code: one instruction before an illegal opcode, and a short branch back to it
        org     $2BD01C
        nop                            ; 2BD01C
        .word   $4AFC                  ; 2BD01E illegal
        filler  2                      ; 2BD020
        bra.s   $2BD01C                ; 2BD022
