; wait for the held frame, then the variant from word 2 of the script record;
; then the horizontal and vertical motion steps every frame
        org     $010190
        move.l  #$00010196, (a4)        ; 010190
        tst.b   124(a4)                 ; 010196
        bpl.w   $00EB0A                 ; 01019A frame tail
        movea.l 194(a4), a0             ; 01019E
        move.w  2(a0), 114(a4)          ; 0101A2
        jsr     $00004D50.l             ; 0101A8 animation step
        move.l  #$000101B4, (a4)        ; 0101AE
        move.l  80(a4), d0              ; 0101B4
        add.l   d0, 24(a4)              ; 0101B8
        jsr     $00002F34.l             ; 0101BC vertical motion
        bne.w   $00EB0A                 ; 0101C2 still in the air
