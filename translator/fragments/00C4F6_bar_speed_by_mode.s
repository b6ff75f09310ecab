; bar set-up: with the byte A5+$5924 set, 15 frames at 12 pixels a frame
        org     $00C4E8
        move.l  #$000A0000, 80(a4)      ; 00C4E8
        move.w  #18, 210(a4)            ; 00C4F0
        tst.b   $5924(a5)               ; 00C4F6
        beq.w   $00C50C                 ; 00C4FA
        move.w  #15, 210(a4)            ; 00C4FE
