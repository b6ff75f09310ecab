; move start: the state preparation call
        org     $0314A8
        jsr     $01A756.l               ; 0314A8
