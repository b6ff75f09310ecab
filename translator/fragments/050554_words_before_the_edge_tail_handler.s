; the words before the edge tail's handler store, as they read from $050554
        org     $050554
        ori.b   #$2D, $7F(a6,d0.w)      ; 050554
        move.l  d5, 12(a3,d6.w)         ; 05055A
