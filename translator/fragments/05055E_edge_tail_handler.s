; installs the edge tail as the handler, clears bit 2 of the side flags, runs the tail
        org     $05055E
        move.l  #$0004FAFA, (a4)        ; 05055E
        andi.b  #$FB, $283A(a5)         ; 050564
        bra.w   $04FAFA                 ; 05056A
