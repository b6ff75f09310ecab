; record words read as code: D0.b := D1.b | $D5, then the branch back to $26DBE8
        org     $26DC3E
        move.b  d1, d0                 ; 26DC3E
        btst    d2, d0                 ; 26DC40
        ori.b   #$D5, d0               ; 26DC42
        bra.s   $26DBE8                ; 26DC46
