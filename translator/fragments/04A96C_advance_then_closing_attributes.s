; advance by the speed; at the hold the closing attributes (row $2A, or $2C by bit 0 of +228)
        org     $04A96C
        move.l  80(a4), d0              ; 04A96C
        add.l   d0, 24(a4)              ; 04A970
        tst.b   124(a4)                 ; 04A974
        bpl.w   $049972                 ; 04A978
        move.b  #$2A, 239(a4)           ; 04A97C
        btst    #0, 228(a4)             ; 04A982
        beq.w   $04A992                 ; 04A988
        move.b  #$2C, 239(a4)           ; 04A98C
        jsr     $00012CB0.l             ; 04A992
