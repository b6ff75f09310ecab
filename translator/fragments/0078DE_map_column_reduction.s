; the map cell lookup's column: reduced below the width by repeated
; subtraction, kept as the strip row word, and its 4-byte cell added to A0
        org     $0078DE
        cmp.w   d4, d0                  ; 0078DE
        bcs.s   $0078E6                 ; 0078E0
        sub.w   d4, d0                  ; 0078E2
        bra.s   $0078DE                 ; 0078E4
        move.w  d0, $605A(a5)           ; 0078E6
        ext.l   d0                      ; 0078EA
        add.l   d0, d0                  ; 0078EC
        add.l   d0, d0                  ; 0078EE
        adda.l  d0, a0                  ; 0078F0
        rts                             ; 0078F2
