; an illegal instruction word
        org     $00C830
        filler  2                       ; 00C830
        .word   $4AFC                   ; 00C832 illegal
