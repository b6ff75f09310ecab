; special move with a jump arc: state preparation, the button pick and request
; $0414, the move's parameters (second set when bit 5 of the pick is clear),
; the speed turned by the facing, the animation restarted; handler $04B372
; waits for the hold and then queues request $0553
        org     $04B2BC
        jsr     $01A756.l               ; 04B2BC state preparation
        move.b  127(a3), 420(a4)        ; 04B2C2 button pick
        move.w  #$0414, d0              ; 04B2C8
        jsr     $6AA8.w                 ; 04B2CC request
        move.b  #2, 440(a4)             ; 04B2D0
        move.b  #4, 264(a4)             ; 04B2D6
        move.b  #$20, 239(a4)           ; 04B2DC attribute index
        move.w  #$006A, 246(a4)         ; 04B2E2
        move.w  #$0093, 210(a4)         ; 04B2E8
        move.w  #$0094, 212(a4)         ; 04B2EE
        move.w  #$0095, $D6(a4)         ; 04B2F4
        move.l  #$00048000, 80(a4)      ; 04B2FA x speed
        move.l  #$00060000, 88(a4)      ; 04B302 height speed
        move.l  #$00010000, 92(a4)      ; 04B30A gravity
        btst    #5, 420(a4)             ; 04B312
        bne.w   $04B346                 ; 04B318
        move.b  #6, 264(a4)             ; 04B31C
        move.b  #$21, 239(a4)           ; 04B322
        move.w  #$0096, $D6(a4)         ; 04B328
        move.l  #$00060000, 80(a4)      ; 04B32E
        move.l  #$00060000, 88(a4)      ; 04B336
        move.l  #$00010000, 92(a4)      ; 04B33E
        jsr     $012CB0.l               ; 04B346 attribute lookup
        btst    #0, 49(a4)              ; 04B34C facing
        bne.w   $04B35A                 ; 04B352
        neg.l   80(a4)                  ; 04B356
        move.w  210(a4), 114(a4)        ; 04B35A
        move.w  #$FFFF, 120(a4)         ; 04B360 restart
        jsr     $004D50.l               ; 04B366 animation step
        move.l  #$0004B372, (a4)        ; 04B36C
        tst.b   124(a4)                 ; 04B372 hold
        bpl.w   $04AD0A                 ; 04B376 frame tail
        move.w  #$0553, d0              ; 04B37A
        jsr     $6AA8.w                 ; 04B37E
