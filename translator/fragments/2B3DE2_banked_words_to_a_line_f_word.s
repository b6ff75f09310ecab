; banked data run as code: D0.b := D1.b, D1.b |= $23, then on to the line-F word at $2B3E4C
        org     $2B3DE2
        move.b  d1, d0                  ; 2B3DE2
        btst    d2, d0                  ; 2B3DE4
        ori.b   #$23, d1                ; 2B3DE6
        bra.s   $2B3E4C                 ; 2B3DEA
