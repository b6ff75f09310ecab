; banked data run as code: D0.b := D6.b, a bit test of D7, then a branch to itself
        org     $2A7B32
        move.b  d6, d0                  ; 2A7B32
        btst    d2, d7                  ; 2A7B34
        bra.s   $2A7B36                 ; 2A7B36
