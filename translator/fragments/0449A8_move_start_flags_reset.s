; move start: the state flags reset by $01A756, continuing at $0449AE
        org     $0449A8
        jsr     $01A756.l               ; 0449A8
