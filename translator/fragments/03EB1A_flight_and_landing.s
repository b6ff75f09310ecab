; flight: x += speed and the vertical motion step; on landing word +246 := 99
; and the variant in word +194; then each frame mark calls $017316
        org     $03EB1A
        move.l  #$0003EB20, (a4)        ; 03EB1A
        move.l  80(a4), d0              ; 03EB20 x speed
        add.l   d0, 24(a4)              ; 03EB24
        jsr     $2F34.l                 ; 03EB28 vertical motion step
        bne.w   $03DD9A                 ; 03EB2E in the air: frame tail
        move.w  #99, 246(a4)            ; 03EB32
        move.w  194(a4), 114(a4)        ; 03EB38
        jsr     $4D50.l                 ; 03EB3E animation step
        move.l  #$0003EB4A, (a4)        ; 03EB44
        bclr    #7, 125(a4)             ; 03EB4A frame mark
        beq.w   $03DD9A                 ; 03EB50 frame tail
        jsr     $17316.l                ; 03EB54
