; request $0590
        org     $04D410
        move.w  #$0590, d0              ; 04D410
        jsr     $6AA8.w                 ; 04D414
