; second flight, then the landing action; at its hold byte +164 := 1 and $01AE0C
        org     $03547E
        move.l  #$00035484, (a4)        ; 03547E
        move.l  80(a4), d0              ; 035484
        add.l   d0, 24(a4)              ; 035488
        jsr     $002F34.l               ; 03548C
        bne.w   $033892                 ; 035492 frame tail
        move.w  $D6(a4), 114(a4)        ; 035496
        jsr     $004D50.l               ; 03549C
        move.l  #$000354A8, (a4)        ; 0354A2
        tst.b   124(a4)                 ; 0354A8
        bpl.w   $033892                 ; 0354AC frame tail
        move.b  #1, 164(a4)             ; 0354B0
        jmp     $01AE0C.l               ; 0354B6
