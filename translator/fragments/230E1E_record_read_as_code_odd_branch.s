; palette record read as code: a branch to an odd address
        org     $230E1E
        .word   $6061                   ; 230E1E bra.s $230E81
