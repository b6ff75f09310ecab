; move 1 start: the state flags reset by $01A756, continuing at $0469C2
        org     $0469BC
        jsr     $01A756.l               ; 0469BC
