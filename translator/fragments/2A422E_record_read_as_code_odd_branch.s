; palette record read as code: a branch to an odd address
        org     $2A422E
        bra.s   $2A41F1                 ; 2A422E
