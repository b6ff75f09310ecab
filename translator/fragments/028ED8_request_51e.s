; request $051E at the end of the special move's animation
        org     $028ED8
        move.w  #$51E, d0               ; 028ED8
        jsr     $6AA8.w                 ; 028EDC
