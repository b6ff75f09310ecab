; Restarts the animation, then waits for the frame signal before moving.
        org     $0353EC
        move.w  #$FFFF, 120(a4)         ; 0353EC
        jsr     $004D50.l               ; 0353F2
        move.l  #$000353FE, (a4)        ; 0353F8
        bclr    #7, 125(a4)             ; 0353FE frame signal
        beq.w   $033892                 ; 035404
        move.l  #$0003540E, (a4)        ; 035408
        move.l  80(a4), d0              ; 03540E
        add.l   d0, 24(a4)              ; 035412
        jsr     $002F34.l               ; 035416 vertical motion
