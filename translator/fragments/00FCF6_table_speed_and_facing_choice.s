; speed from the table at A3; facing bit set: action 34 or 37; clear: back
; to the hold wait at $00FCBE
        org     $00FCF6
        move.l  (a3), 80(a4)            ; 00FCF6
        btst    #0, 49(a4)              ; 00FCFA
        bne.w   $00FDC0                 ; 00FD00
        beq.s   $00FCBE                 ; 00FD04
