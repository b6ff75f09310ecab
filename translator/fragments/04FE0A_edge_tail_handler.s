; the scale and edge tail becomes the handler; bit 2 of the side flags cleared
        org     $04FE0A
        move.l  #$0004FAFA, (a4)        ; 04FE0A
        andi.b  #$FB, $283A(a5)         ; 04FE10
        bra.w   $04FAFA                 ; 04FE16
