; request $008E
        org     $04A2F2
        move.w  #$008E, d0              ; 04A2F2
        jsr     $6AA8.w                 ; 04A2F6
