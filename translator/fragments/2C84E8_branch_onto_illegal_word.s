; data read as code: a branch onto an illegal opcode
        org     $2C84E8
        bra.w   $2C858C                ; 2C84E8
        filler  160                    ; 2C84EC
        .word   $4AFC                  ; 2C858C illegal
