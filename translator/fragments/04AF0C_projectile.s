; projectile: placed at its offsets, trail children on marked frames, freed off screen
        org     $04AF0C
        move.b  #1, 245(a4)             ; 04AF0C
        move.w  210(a4), d0             ; 04AF12
        add.w   d0, 24(a4)              ; 04AF16
        move.w  212(a4), d0             ; 04AF1A
        add.w   d0, 32(a4)              ; 04AF1E
        move.w  #$FFFF, 120(a4)         ; 04AF22
        jsr     $4D50.l                 ; 04AF28
        move.l  #$0004AF34, (a4)        ; 04AF2E
        tst.b   125(a4)                 ; 04AF34
        bpl.w   $04AF64                 ; 04AF38
        andi.b  #$7F, 125(a4)           ; 04AF3C
        lea     $04AFB6(pc), a0         ; 04AF42
        nop                             ; 04AF46
        move.w  44(a4), d1              ; 04AF48
        addq.w  #8, d1                  ; 04AF4C
        move.w  112(a4), d2             ; 04AF4E
        move.w  214(a4), d3             ; 04AF52
        move.w  #0, d5                  ; 04AF56
        move.w  #0, d6                  ; 04AF5A
        jsr     $0001A7CA.l             ; 04AF5E
        jsr     $0001A8C2.l             ; 04AF64
        move.l  80(a4), d0              ; 04AF6A
        add.l   d0, 24(a4)              ; 04AF6E
        jsr     $000129B0.l             ; 04AF72
        bpl.w   $04AD96                 ; 04AF78
        jsr     $0001A8A4.l             ; 04AF7C
        jmp     $00002C2C.l             ; 04AF82
        move.w  216(a4), 114(a4)        ; 04AF88
        move.w  #$FFFF, 120(a4)         ; 04AF8E
        jsr     $4D50.l                 ; 04AF94
