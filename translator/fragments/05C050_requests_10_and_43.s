; requests $10 and $43
        org     $05C050
        move.w  #$0010, d0              ; 05C050
        jsr     $6AA8.w                 ; 05C054 request
        move.w  #$0043, d0              ; 05C058
        jsr     $6AA8.w                 ; 05C05C request
