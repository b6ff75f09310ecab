; action start: button pick, request $0370
        org     $034E04
        move.b  $81(a3), $1A4(a4)       ; 034E04
        move.w  #$0370, d0              ; 034E0A
        jsr     $6AA8.w                 ; 034E0E
