; forward walk: half the speed of the record at A3, then the frame tail or
; the action-23 restart by the facing
        org     $0100B6
        ori.b   #4, 224(a4)             ; 0100B6 its words read from $0100B8 as ORI.B #$E0,D4
        move.l  (a3), d0                ; 0100BC
        lsr.l   #1, d0                  ; 0100BE
        move.l  d0, 80(a4)              ; 0100C0
        btst    #0, 49(a4)              ; 0100C4
