; at the marked frame a flight without animation steps, then the wait for the
; hold
        org     $03541C
        bclr    #7, 125(a4)             ; 03541C
        beq.w   $033892                 ; 035422 frame tail
        move.l  #$0003542C, (a4)        ; 035426
        move.l  80(a4), d0              ; 03542C
        add.l   d0, 24(a4)              ; 035430
        jsr     $002F34.l               ; 035434
        bne.w   $033898                 ; 03543A frame tail after its animation step
