; data read as code: an illegal opcode that the product records branch back onto
        org     $2EB5C2
        .word   $4AFC                  ; 2EB5C2 illegal
