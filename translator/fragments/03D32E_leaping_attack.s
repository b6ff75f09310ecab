; leaping attack: variant words, speeds and gravity (one higher variant set
; and a child object with bit 0 of byte +228); take-off, rise until the
; animation holds, moving rise until the height speed turns negative, fall
; until landing
        org     $03D32E
        move.b  #1, 442(a4)             ; 03D32E
        move.w  #$027F, 444(a4)         ; 03D334
        move.b  #1, 440(a4)             ; 03D33A
        move.b  #3, 264(a4)             ; 03D340
        move.b  #36, 239(a4)            ; 03D346
        move.w  #225, 246(a4)           ; 03D34C
        move.w  #168, 210(a4)           ; 03D352
        move.w  #170, 212(a4)           ; 03D358
        move.w  #172, $D6(a4)           ; 03D35E
        move.w  #162, 216(a4)           ; 03D364
        move.w  #164, 194(a4)           ; 03D36A
        move.w  #166, 196(a4)           ; 03D370
        move.w  #167, 198(a4)           ; 03D376
        move.l  #$000A0000, 80(a4)      ; 03D37C
        move.l  #$00050000, 88(a4)      ; 03D384
        move.l  #$00002200, 92(a4)      ; 03D38C
        move.w  #$F000, 84(a4)          ; 03D394
        move.l  #$00048000, 50(a4)      ; 03D39A
        move.l  #$0000A000, 200(a4)     ; 03D3A2
        btst    #0, 228(a4)             ; 03D3AA
        beq.w   $03D3E4                 ; 03D3B0
        move.b  #4, 264(a4)             ; 03D3B4
        move.b  #38, 239(a4)            ; 03D3BA
        move.w  #169, 210(a4)           ; 03D3C0
        move.w  #171, 212(a4)           ; 03D3C6
        move.w  #173, $D6(a4)           ; 03D3CC
        move.w  #163, 216(a4)           ; 03D3D2
        move.w  #165, 194(a4)           ; 03D3D8
        jsr     $00013AB2.l             ; 03D3DE spawn the child
        btst    #0, 49(a4)              ; 03D3E4
        bne.w   $03D3F6                 ; 03D3EA
        neg.l   80(a4)                  ; 03D3EE
        neg.l   50(a4)                  ; 03D3F2
        move.w  210(a4), 114(a4)        ; 03D3F6
        jsr     $4D50.l                 ; 03D3FC take-off animation
        move.l  #$0003D408, (a4)        ; 03D402
        jsr     $00012CB0.l             ; 03D408
        tst.b   124(a4)                 ; 03D40E
        bpl.w   $03C916                 ; 03D412
        move.w  212(a4), 114(a4)        ; 03D416
        jsr     $4D50.l                 ; 03D41C
        move.l  #$0003D428, (a4)        ; 03D422
        jsr     $00012CB0.l             ; 03D428
        jsr     $0001A88C.l             ; 03D42E
        jsr     $2F34.l                 ; 03D434
        tst.w   d1                      ; 03D43A
        bpl.w   $03C916                 ; 03D43C
        move.l  50(a4), 80(a4)          ; 03D440
        clr.l   88(a4)                  ; 03D446
        move.l  200(a4), 92(a4)         ; 03D44A
        move.w  $D6(a4), 114(a4)        ; 03D450
        jsr     $4D50.l                 ; 03D456 fall animation
        move.l  #$0003D462, (a4)        ; 03D45C
        jsr     $00012CB0.l             ; 03D462
        move.l  80(a4), d0              ; 03D468
        add.l   d0, 24(a4)              ; 03D46C
        jsr     $2F34.l                 ; 03D470
        bne.w   $03C916                 ; 03D476
        jsr     $00010C04.l             ; 03D47A landed
