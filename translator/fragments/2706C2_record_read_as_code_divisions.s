; palette record read as code: two divisions by register words between
; branches over the record, then an illegal word
        org     $2706C2
        or.b    d2, d3                  ; 2706C2
        bra.s   $2706D6                 ; 2706C4
        filler  16                      ; 2706C6
        divu    d1, d0                  ; 2706D6
        bra.s   $2706E2                 ; 2706D8
        filler  8                       ; 2706DA
        divs    d2, d3                  ; 2706E2
        bra.s   $270746                 ; 2706E4
        filler  96                      ; 2706E6
        .word   $4AFC                   ; 270746 illegal
