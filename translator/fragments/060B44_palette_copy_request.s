; palette copy request
        org     $060B44
        move.w  #$0ADF, d1              ; 060B44
        move.w  #$005F, d2              ; 060B48
        move.w  #0, d3                  ; 060B4C
        jsr     $460E.w                 ; 060B50
