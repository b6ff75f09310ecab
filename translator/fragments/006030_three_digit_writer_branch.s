; three-digit number writer after its set-up: the branch to its digit code at $00A340
        org     $006030
        bra.w   $00A340                ; 006030
