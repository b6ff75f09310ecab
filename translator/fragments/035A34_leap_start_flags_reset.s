; leap start: the state flags reset by $01A756, continuing at $035A3A
        org     $035A34
        jsr     $01A756.l               ; 035A34
