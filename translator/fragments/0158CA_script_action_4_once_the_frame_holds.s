; script action +4 once the frame holds
        org     $0158C8
        filler  2                       ; 0158C8
        bpl.w   $014AB8                 ; 0158CA
        movea.l 194(a4), a0             ; 0158CE
        move.w  4(a0), 114(a4)          ; 0158D2
        jsr     $4D50.l                 ; 0158D8
