; scene handler $057A60 from the next frame; with bit 1 of the play mode the
; both-sides set-up that follows
        org     $00E566
        move.l  #$00057A60, $500(a5)    ; 00E566
        btst    #1, $2842(a5)           ; 00E56E
        bne.s   $00E578                 ; 00E574
        rts                             ; 00E576
