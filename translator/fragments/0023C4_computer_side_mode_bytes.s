; mode bytes of the computer-controlled side: the base mode from the byte
; table at A0 indexed by the count that $022A4E returns, the mode cleared
        org     $0023C4
        jsr     $022A4E.l               ; 0023C4
        adda.w  d0, a0                  ; 0023CA
        move.b  (a0), $5AEC(a5)         ; 0023CC
        clr.b   $5AED(a5)               ; 0023D0
        rts                             ; 0023D4
