; data read as code: a read of the first player's input port, then a branch onto an illegal
; opcode
        org     $2E421A
        tst.b   $301D7A.l              ; 2E421A
        bra.w   $2E4344                ; 2E4220
        filler  288                    ; 2E4224
        .word   $4AFC                  ; 2E4344 illegal
