; banked data run as code: D0.b := D1.b OR $FB, then a branch to itself
        org     $27CBBA
        move.b  d1, d0                  ; 27CBBA
        btst    d2, d0                  ; 27CBBC
        ori.b   #$FB, d0                ; 27CBBE
        bra.s   $27CBC2                 ; 27CBC2
