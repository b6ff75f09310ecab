; Entered inside the animation call before it: ORI.B, then the handler store,
; the attribute lookup and the horizontal and vertical motion.
        org     $032AC0
        .word   $0000, $4D50            ; 032AC0 ori.b #$50,d0
        move.l  #$00032ACA, (a4)        ; 032AC4
        jsr     $012CB0.l               ; 032ACA attribute lookup
        move.l  80(a4), d0              ; 032AD0
        add.l   d0, 24(a4)              ; 032AD4
        jsr     $002F34.l               ; 032AD8
