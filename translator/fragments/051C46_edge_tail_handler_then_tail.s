; the edge tail installed as the handler and run
        org     $051C46
        move.l  #$0004FAFA, (a4)        ; 051C46 its words read from $051C48 as ORI.B #$FA,D4
        bra.w   $04FAFA                 ; 051C4C
