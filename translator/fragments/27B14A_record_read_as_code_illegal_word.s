; palette record read as code: two byte operations, a branch over the rest of
; the record and an illegal word
        org     $27B14A
        or.b    d0, d1                  ; 27B14A
        and.b   d2, d3                  ; 27B14C
        bra.s   $27B1B8                 ; 27B14E
        filler  104                     ; 27B150
        .word   $4AFC                   ; 27B1B8 illegal
