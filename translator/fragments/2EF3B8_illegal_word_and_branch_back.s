; words read as code: an illegal opcode, and four bytes on a short branch back to it
        org     $2EF3B8
        .word   $4AFC                  ; 2EF3B8 illegal
        filler  4                      ; 2EF3BA
        bra.s   $2EF3B8                ; 2EF3BE
