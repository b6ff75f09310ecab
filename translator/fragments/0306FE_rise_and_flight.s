; take-off: the height's pixel word + 16, the rise action; then the flight:
; x speed added each frame, the vertical step
        org     $0306FE
        addi.w  #16, 32(a4)             ; 0306FE
        move.w  212(a4), 114(a4)        ; 030704
        jsr     $004D50.l               ; 03070A
        move.l  #$00030716, (a4)        ; 030710
        move.l  80(a4), d0              ; 030716
        add.l   d0, 24(a4)              ; 03071A
