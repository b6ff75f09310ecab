; record words read as code: D0.b := D1.b, a bit test, D1.b |= $CB, then a branch onto an illegal word
        org     $287B04
        move.b  d1, d0                 ; 287B04
        btst    d2, d0                 ; 287B06
        ori.b   #$CB, d1               ; 287B08
        bra.s   $287B4C                ; 287B0C
        filler  62                     ; 287B0E
        .word   $4AFC                  ; 287B4C illegal
