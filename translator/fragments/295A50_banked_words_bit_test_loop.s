; banked data run as code: D0.b := D6.b, then a loop of a bit test of D6
        org     $295A50
        move.b  d6, d0                  ; 295A50
        btst    d2, d6                  ; 295A52
        bra.s   $295A52                 ; 295A54
