; palette record read as code: two more byte copies D1 to D0 before those at $29FFD8
        org     $29FFD4
        move.b  d1, d0                 ; 29FFD4
        move.b  d1, d0                 ; 29FFD6
