; data read as code: a long constant stored off A6, in front of the long pushes at $2E82B8
        org     $2E82B0
        move.l  #$30005102, 257(a6)    ; 2E82B0
