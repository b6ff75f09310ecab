; data read as code: a branch onto a line-F opcode
        org     $2B3E96
        bra.w   $2B4EAC                ; 2B3E96
        filler  4114                   ; 2B3E9A
        .word   $F000                  ; 2B4EAC line F
