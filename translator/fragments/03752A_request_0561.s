; request $0561
        org     $03752A
        move.w  #$0561, d0              ; 03752A
        jsr     $6AA8.w                 ; 03752E
