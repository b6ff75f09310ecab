; airborne handler: variant 40 once the animation holds, else the horizontal
; move and the vertical motion step
        org     $0166C4
        tst.b   124(a4)                 ; 0166C4
        bpl.w   $0166DE                 ; 0166C8
        move.w  #40, 114(a4)            ; 0166CC
        jsr     $004D50.l               ; 0166D2 returns to 0166D8
        move.l  #$000166DE, (a4)        ; 0166D8
        move.l  80(a4), d0              ; 0166DE
        add.l   d0, 24(a4)              ; 0166E2
        jsr     $002F34.l               ; 0166E6 returns to 0166EC
