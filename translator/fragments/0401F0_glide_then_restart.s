; glide by the x speed until the animation holds, then bit 7 of +225
; cleared and the stored variant restarted
        org     $0401F0
        move.l  #$000401F6, (a4)        ; 0401F0
        move.l  80(a4), d0              ; 0401F6 x speed
        add.l   d0, 24(a4)              ; 0401FA
        tst.b   124(a4)                 ; 0401FE hold bit
        bpl.w   $03FBE8                 ; 040202 frame tail
        andi.b  #$7F, 225(a4)           ; 040206
        move.w  212(a4), 114(a4)        ; 04020C
        move.w  #$FFFF, 120(a4)         ; 040212 restart the animation
        jsr     $4D50.l                 ; 040218 animation step
