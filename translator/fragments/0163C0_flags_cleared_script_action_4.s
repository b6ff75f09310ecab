; flags cleared, script action +4
        org     $0163C0
        jsr     $00013054.l             ; 0163C0
        andi.b  #$9F, 226(a4)           ; 0163C6
        movea.l 194(a4), a0             ; 0163CC
        move.w  4(a0), 114(a4)          ; 0163D0
        jsr     $4D50.l                 ; 0163D6
