; words read as code: D1.b copied to D0.b, an OR into D2.b, then a branch onto an illegal word
        org     $2BF170
        move.b  d1, d0                 ; 2BF170
        ori.b   #$2E, d2               ; 2BF172
        bra.s   $2BF1AA                ; 2BF176
        filler  50                     ; 2BF178
        .word   $4AFC                  ; 2BF1AA illegal
