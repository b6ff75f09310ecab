; second strength of the jumping move: points, attributes, the animation set, then the frame-event test
        org     $04CE4A
        move.b  #$9, 264(a4)            ; 04CE4A
        move.b  #$1B, 239(a4)           ; 04CE50
        jsr     $00012CB0.l             ; 04CE56
        move.w  #$81, 210(a4)           ; 04CE5C
        move.w  #$82, 212(a4)           ; 04CE62
        move.w  #$84, 214(a4)           ; 04CE68
        move.w  #$86, 216(a4)           ; 04CE6E
        move.w  #$88, 194(a4)           ; 04CE74
        move.w  #$8A, 196(a4)           ; 04CE7A
        move.w  #$8B, 198(a4)           ; 04CE80
        move.w  #$8C, 200(a4)           ; 04CE86
        move.w  210(a4), 114(a4)        ; 04CE8C
        move.w  #$FFFF, 120(a4)         ; 04CE92
        jsr     $4D50.l                 ; 04CE98
        move.l  #$0004CEA4, (a4)        ; 04CE9E
        tst.b   125(a4)                 ; 04CEA4
        bpl.w   $04CECE                 ; 04CEA8
        andi.b  #$7F, 125(a4)           ; 04CEAC
        andi.b  #$7F, 209(a4)           ; 04CEB2
        andi.b  #$FB, 226(a4)           ; 04CEB8
        lea     $04CF92(pc), a0         ; 04CEBE
        nop                             ; 04CEC2
        bsr.w   $04CDF6                 ; 04CEC4
