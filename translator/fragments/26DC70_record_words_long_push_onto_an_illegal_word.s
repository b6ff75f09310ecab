; record words read as code: the long at (A6) stored below A0, D6.b |= $0E, then an illegal word
        org     $26DC70
        move.l  (a6), -(a0)            ; 26DC70
        ori.b   #$0E, d6               ; 26DC72
        .word   $4AFC                  ; 26DC76 illegal
