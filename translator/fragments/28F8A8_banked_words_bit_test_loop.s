; banked data run as code: a loop of D0.b := D6.b and a bit test of D7
        org     $28F8A8
        move.b  d6, d0                  ; 28F8A8
        btst    d2, d7                  ; 28F8AA
        bra.s   $28F8A8                 ; 28F8AC
