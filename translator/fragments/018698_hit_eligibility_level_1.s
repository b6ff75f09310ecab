; hit test level 1, then the hit eligibility test, whose result is returned
        org     $018698
        move.b  #1, $670D(a5)           ; 018698
        jsr     $00003676.l             ; 01869E hit eligibility
        rts                             ; 0186A4
