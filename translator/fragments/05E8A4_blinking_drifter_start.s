; blinking drifter: full size, the member count lowered, then the move state
; $05E8B4 (moved by its speeds; the blink toggle follows at $05E8C4)
        org     $05E8A4
        move.w  #$FFFF, 46(a4)          ; 05E8A4
        subq.w  #1, $5D2(a5)            ; 05E8AA member count
        move.l  #$0005E8B4, (a4)        ; 05E8AE
        move.l  80(a4), d0              ; 05E8B4
        add.l   d0, 24(a4)              ; 05E8B8
        move.l  84(a4), d0              ; 05E8BC
        add.l   d0, 28(a4)              ; 05E8C0
