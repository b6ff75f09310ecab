; table record read as code: a word branch onto the next word, which is an illegal opcode
        org     $2F16B6
        bra.w   $2F16BA                ; 2F16B6
        .word   $4AFB                  ; 2F16BA illegal
