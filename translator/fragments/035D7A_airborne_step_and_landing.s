; airborne step: x += speed and the vertical motion step; on landing the
; landing call, the variant in +$D6 and the hold wait before idle
        org     $035D7A
        move.l  80(a4), d0              ; 035D7A x speed
        add.l   d0, 24(a4)              ; 035D7E
        jsr     $2F34.l                 ; 035D82 vertical motion step
        bne.w   $035530                 ; 035D88 in the air: frame tail
        jsr     $10C04.l                ; 035D8C landing
        move.w  $D6(a4), 114(a4)        ; 035D92
        jsr     $4D50.l                 ; 035D98 animation step
        move.l  #$00035DA4, (a4)        ; 035D9E
        tst.b   124(a4)                 ; 035DA4 hold bit
        bpl.w   $035530                 ; 035DA8 frame tail
        jmp     $1ADE2.l                ; 035DAC return to idle
