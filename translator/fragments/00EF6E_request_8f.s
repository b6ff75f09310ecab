; request $008F
        org     $00EF6E
        move.w  #$008F, d0              ; 00EF6E
        jsr     $6AA8.w                 ; 00EF72 request
