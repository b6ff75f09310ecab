; Sliding state: the horizontal speed scaled by +84, a countdown in +210;
; when it runs out the state continues at $0167E0 without the scaling.
        org     $0167C0
        move.l  80(a4), d0              ; 0167C0
        move.w  84(a4), d1              ; 0167C4
        jsr     $002DF4.l               ; 0167C8 D0 := D0 x D1 / 65536
        move.l  d0, 80(a4)              ; 0167CE
        subq.w  #1, 210(a4)             ; 0167D2
