; held fighter attached to the holder until the frame event; then the holder
; signalled and the fall handler $045DF0 with its move and vertical step
        org     $045DD2
        jsr     $0001B008.l             ; 045DD2
        tst.b   125(a4)                 ; 045DD8
        bpl.w   $0448C8                 ; 045DDC
        movea.l 182(a4), a0             ; 045DE0
        ori.b   #$80, 209(a0)           ; 045DE4
        move.l  #$00045DF0, (a4)        ; 045DEA
        move.l  80(a4), d0              ; 045DF0
        add.l   d0, 24(a4)              ; 045DF4
        jsr     $00002F34.l             ; 045DF8
