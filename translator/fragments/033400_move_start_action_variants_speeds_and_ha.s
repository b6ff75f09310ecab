; move start: action variants, speeds and handler, then the key-frame wait
        org     $033400
        move.l  #$00BB00BA, d2          ; 033400
        move.w  #182, 212(a4)           ; 033406
        move.w  #194, 216(a4)           ; 03340C
        move.w  #185, 194(a4)           ; 033412
        move.w  #188, 198(a4)           ; 033418
        move.w  #189, 200(a4)           ; 03341E
        btst    #0, 228(a4)             ; 033424
        beq.w   $033458                 ; 03342A
        move.l  #$00BF00BE, d0          ; 03342E
        move.l  #$00C100C1, d1          ; 033434
        move.l  #$00C500C4, d2          ; 03343A
        move.w  #192, 212(a4)           ; 033440
        move.w  #195, 194(a4)           ; 033446
        move.w  #198, 198(a4)           ; 03344C
        move.w  #199, 200(a4)           ; 033452
        move.l  #$00040000, 80(a4)      ; 033458
        move.l  #$00009000, 88(a4)      ; 033460
        move.l  #$00000200, 92(a4)      ; 033468
        move.w  #$FB00, 84(a4)          ; 033470
        btst    #5, 420(a4)             ; 033476
        bne.w   $033486                 ; 03347C
        swap    d0                      ; 033480
        swap    d1                      ; 033482
        swap    d2                      ; 033484
        move.w  d0, 210(a4)             ; 033486
        move.w  d1, $D6(a4)             ; 03348A
        move.w  d2, 196(a4)             ; 03348E
        btst    #0, 49(a4)              ; 033492
        bne.w   $0334A0                 ; 033498
        neg.l   80(a4)                  ; 03349C
        move.l  #$000334A6, (a4)        ; 0334A0
        move.w  210(a4), 114(a4)        ; 0334A6
        move.w  #$FFFF, 120(a4)         ; 0334AC
        jsr     $4D50.l                 ; 0334B2
        move.l  #$000334BE, (a4)        ; 0334B8
        tst.b   124(a4)                 ; 0334BE
        bpl.w   $03261A                 ; 0334C2
        move.w  212(a4), 114(a4)        ; 0334C6
        jsr     $4D50.l                 ; 0334CC
