; gravity $2000; without button bit 5 the stronger set; attribute lookup, the
; speed's sign from the facing, handler $032A92 starts variant +210
        org     $032A30
        move.l  #$00002000, 92(a4)      ; 032A30
        btst    #5, 420(a4)             ; 032A38
        bne.w   $032A78                 ; 032A3E
        move.b  #5, 264(a4)             ; 032A42
        move.b  #31, 239(a4)            ; 032A48
        move.w  #143, 210(a4)           ; 032A4E
        move.w  #145, 212(a4)           ; 032A54
        move.w  #146, 214(a4)           ; 032A5A
        move.l  #$00050000, 80(a4)      ; 032A60
        move.l  #$00020000, 88(a4)      ; 032A68
        move.l  #$00002000, 92(a4)      ; 032A70
        jsr     $00012CB0.l             ; 032A78
        btst    #0, 49(a4)              ; 032A7E
        bne.w   $032A8C                 ; 032A84
        neg.l   80(a4)                  ; 032A88
        move.l  #$00032A92, (a4)        ; 032A8C
        move.w  210(a4), 114(a4)        ; 032A92
        move.w  #$FFFF, 120(a4)         ; 032A98
        jsr     $00004D50.l             ; 032A9E
