; the flag-reset call chain of the move
        org     $043512
        jsr     $01A756.l               ; 043512
