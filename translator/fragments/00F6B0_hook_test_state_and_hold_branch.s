; animation step; the state $00F6D4: with bit 7 of the side byte clear, the
; frame-hook test first (handler $00F6CA); bit 5 of the hold byte set: the
; action triple kept and the action selection; clear: the end of a move
        org     $00F6B0
        jsr     $4D50.l                 ; 00F6B0
        move.l  #$0000F6D4, (a4)        ; 00F6B6
        tst.b   368(a4)                 ; 00F6BC
        bmi.w   $00F6D4                 ; 00F6C0
        move.l  #$0000F6CA, (a4)        ; 00F6C4
        jsr     $0001A9B4.l             ; 00F6CA frame-hook test
