; jump launch from the motion record at A3: speeds and gravity, the facing
; by direction bit 3, then at the hold frame the turn and the motion steps
        org     $00EF7C
        move.w  #$FFFF, 120(a4)         ; 00EF7C restart the animation
        jsr     $4D50.w                 ; 00EF82 animation step
        move.l  (a3), 80(a4)            ; 00EF86 x speed
        move.l  4(a3), 88(a4)           ; 00EF8A height speed
        move.l  8(a3), 92(a4)           ; 00EF90 gravity
        andi.b  #$FE, 49(a4)            ; 00EF96
        btst    #3, (a6)                ; 00EF9C direction bit 3
        bne.w   $00EFAE                 ; 00EFA0
        neg.l   80(a4)                  ; 00EFA4
        ori.b   #1, 49(a4)              ; 00EFA8
        move.l  #$0000EFB4, (a4)        ; 00EFAE
        tst.b   124(a4)                 ; 00EFB4 hold bit
        bpl.w   $00EB0A                 ; 00EFB8 frame tail
        eori.b  #1, 49(a4)              ; 00EFBC turn
        move.l  80(a4), d0              ; 00EFC2 x speed
        add.l   d0, 24(a4)              ; 00EFC6
        jsr     $2F34.l                 ; 00EFCA vertical motion step
