; data read as code: constants into D2 and D4, D1.b masked with $30 and 8 taken from D2.b, in
; front of the run at $2E83D2 that ends in an illegal word
        org     $2E83C8
        moveq   #117, d2               ; 2E83C8
        moveq   #121, d4               ; 2E83CA
        andi.b  #$30, d1               ; 2E83CC
        subq.b  #8, d2                 ; 2E83D0
