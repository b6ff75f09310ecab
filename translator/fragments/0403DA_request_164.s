; request $164
        org     $0403DA
        move.w  #$0164, d0              ; 0403DA
        jsr     $6AA8.w                 ; 0403DE
