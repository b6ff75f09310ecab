; random byte: adds the seed words and looks the byte up in the table at $C04200
        org     $002B38
        add.w   -$7F6A(a5), d0         ; 002B38
        addq.w  #1, -$7F68(a5)         ; 002B3C
        andi.l  #$000000FF, d0         ; 002B40
        lea     $C04200.l, a0          ; 002B46
        move.b  (a0,d0.w), d0          ; 002B4C
        rts                            ; 002B50
