; move start: the state preparation call
        org     $035BD6
        jsr     $01A756.l               ; 035BD6
