; banked program ROM data that decodes as a clear of D6, a byte copy of D1
; into D0 and an endless loop that ORs $60 into D0.b
        org     $280C00
        moveq   #0, d6                  ; 280C00
        move.b  d1, d0                  ; 280C02
        cmp.l   d0, d0                  ; 280C04
        ori.b   #$60, d0                ; 280C06
        bra.s   $280C04                 ; 280C0A
