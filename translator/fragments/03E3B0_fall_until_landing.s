; fall: x += speed and the vertical motion step; on landing $017316, word
; +246 := $5E and the variant in word +214
        org     $03E3B0
        move.l  80(a4), d0              ; 03E3B0
        add.l   d0, 24(a4)              ; 03E3B4 x += speed
        jsr     $2F34.l                 ; 03E3B8 vertical motion step
        bne.w   $03DD9A                 ; 03E3BE in the air: frame tail
        jsr     $17316.l                ; 03E3C2
        move.w  #$005E, 246(a4)         ; 03E3C8
        move.w  214(a4), 114(a4)        ; 03E3CE variant
        jsr     $4D50.l                 ; 03E3D4 animation step
