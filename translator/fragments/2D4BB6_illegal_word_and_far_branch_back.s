; data read as code: a branch onto an illegal opcode, and far above it a branch back
        org     $2D4BB6
        bra.s   $2D4BBC                ; 2D4BB6
        filler  4                      ; 2D4BB8
        .word   $4AFC                  ; 2D4BBC illegal
        filler  9732                   ; 2D4BBE
        bra.w   $2D4BB6                ; 2D71C2
