; Side input byte 0 := $FF, then the per-action call.
        org     $0351C8
        filler  2                       ; 0351C8 the code starts at 0351CA
        move.b  #$FF, 164(a4)           ; 0351CA
        jsr     $01ABE0.l               ; 0351D0
