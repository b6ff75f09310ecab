; walk speeds from the record at A3: half its speed, reversed for the
; backward walk, then the frame tail or the action-23 restart by the facing
        org     $010098
        ori.b   #4, 224(a4)             ; 010098 its words read from $01009A as ORI.B #$E0,D4
        move.l  (a3), d0                ; 01009E
        lsr.l   #1, d0                  ; 0100A0
        neg.l   d0                      ; 0100A2
        move.l  d0, 80(a4)              ; 0100A4
