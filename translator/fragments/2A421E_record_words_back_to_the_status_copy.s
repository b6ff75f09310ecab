; record words read as code: D0.b := D1.b, a bit test, D1.b |= $54, then the branch back to $2A4208
        org     $2A421E
        move.b  d1, d0                 ; 2A421E
        btst    d2, d0                 ; 2A4220
        ori.b   #$54, d1               ; 2A4222
        bra.s   $2A4208                ; 2A4226
