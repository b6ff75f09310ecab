; move start with the speed split by an angle (request $0254)
        org     $03AA8E
        jsr     $0001A756.l             ; 03AA8E
        move.b  121(a3), 420(a4)        ; 03AA94
        move.w  #$254, d0               ; 03AA9A
        jsr     $6AA8.w                 ; 03AA9E
        move.b  #$1, 442(a4)            ; 03AAA2
        move.w  #$254, 444(a4)          ; 03AAA8
        move.b  #$2, 440(a4)            ; 03AAAE
        move.b  #$2, 264(a4)            ; 03AAB4
        move.b  #$1C, 239(a4)           ; 03AABA
        move.w  #$6D, 246(a4)           ; 03AAC0
        move.w  #$84, 210(a4)           ; 03AAC6
        move.w  #$86, 212(a4)           ; 03AACC
        move.w  #$88, 214(a4)           ; 03AAD2
        move.w  #$87, 216(a4)           ; 03AAD8
        move.l  #$00E000D0, d1          ; 03AADE
        btst    #4, 420(a4)             ; 03AAE4
        bne.w   $03AB08                 ; 03AAEA
        move.b  #$3, 264(a4)            ; 03AAEE
        move.b  #$1D, 239(a4)           ; 03AAF4
        move.w  #$85, 210(a4)           ; 03AAFA
        move.w  #$89, 214(a4)           ; 03AB00
        swap    d1                      ; 03AB06
        move.l  #$00090000, d0          ; 03AB08
        jsr     $00002DB6.l             ; 03AB0E
        btst    #0, 49(a4)              ; 03AB14
        bne.w   $03AB20                 ; 03AB1A
        neg.l   d4                      ; 03AB1E
        move.l  d4, 194(a4)             ; 03AB20
        neg.l   d5                      ; 03AB24
        move.l  d5, 198(a4)             ; 03AB26
        move.w  #$D600, 84(a4)          ; 03AB2A
        jsr     $00012CB0.l             ; 03AB30
        move.w  210(a4), 114(a4)        ; 03AB36
        move.w  #$FFFF, 120(a4)         ; 03AB3C
        jsr     $4D50.l                 ; 03AB42
        move.l  #$0003AB4E, (a4)        ; 03AB48
        tst.b   124(a4)                 ; 03AB4E
        bpl.w   $03A81A                 ; 03AB52
        addi.w  #32, 32(a4)             ; 03AB56
        move.w  #$4F2, d0               ; 03AB5C
        jsr     $6AA8.w                 ; 03AB60
