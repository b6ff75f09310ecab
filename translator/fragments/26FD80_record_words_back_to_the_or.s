; record words read as code: D0.b := D1.b | $4D, then the branch back to $26FD6A
        org     $26FD80
        move.b  d1, d0                 ; 26FD80
        btst    d2, d0                 ; 26FD82
        ori.b   #$4D, d0               ; 26FD84
        bra.s   $26FD6A                ; 26FD88
