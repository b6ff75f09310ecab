; words read as code: a word branch to the next word, which is illegal
        org     $2F16AE
        bra.w   $2F16B2                ; 2F16AE
        .word   $4AFC                  ; 2F16B2 illegal
