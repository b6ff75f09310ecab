; data read as code: an OR into D2.b and a word read through A0, then a branch onto an illegal
; opcode
        org     $2C3176
        ori.b   #$BB, d2               ; 2C3176
        move.w  (a0), d0               ; 2C317A
        bra.s   $2C31E2                ; 2C317C
        filler  100                    ; 2C317E
        .word   $4AFC                  ; 2C31E2 illegal
