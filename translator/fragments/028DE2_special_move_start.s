; start of a special move: button pick from A3+127, request $02AF, set-up of two strengths by button bit 5,
; speeds turned by the facing, the animation, then the hold test
        org     $028DE2
        jsr     $0001A756.l             ; 028DE2
        move.b  127(a3), 420(a4)        ; 028DE8
        move.w  #$2AF, d0               ; 028DEE
        jsr     $6AA8.w                 ; 028DF2
        move.b  #2, 440(a4)             ; 028DF6
        move.b  #4, 264(a4)             ; 028DFC
        move.b  #35, 239(a4)            ; 028E02
        move.w  #144, 246(a4)           ; 028E08
        move.w  #143, 210(a4)           ; 028E0E
        move.w  #145, 212(a4)           ; 028E14
        move.w  #146, 214(a4)           ; 028E1A
        move.w  #147, 216(a4)           ; 028E20
        move.w  #149, 194(a4)           ; 028E26
        move.w  #148, 196(a4)           ; 028E2C
        move.w  #150, 198(a4)           ; 028E32
        move.l  #$0001C000, 80(a4)      ; 028E38
        move.l  #$0002C000, 202(a4)     ; 028E40
        move.l  #$00038000, 88(a4)      ; 028E48
        move.l  #$00005400, 92(a4)      ; 028E50
        btst    #5, 420(a4)             ; 028E58
        bne.w   $028E74                 ; 028E5E
        move.b  #5, 264(a4)             ; 028E62
        move.b  #36, 239(a4)            ; 028E68
        move.w  #144, 210(a4)           ; 028E6E
        jsr     $00012CB0.l             ; 028E74
        btst    #0, 49(a4)              ; 028E7A
        bne.w   $028E8C                 ; 028E80
        neg.l   80(a4)                  ; 028E84
        neg.l   202(a4)                 ; 028E88
        move.w  210(a4), 114(a4)        ; 028E8C
        move.w  #$FFFF, 120(a4)         ; 028E92
        jsr     $4D50.l                 ; 028E98
        move.l  #$00028EA4, (a4)        ; 028E9E
        tst.b   124(a4)                 ; 028EA4
        bpl.w   $02861E                 ; 028EA8
        btst    #5, 420(a4)             ; 028EAC
        bne.w   $028ED8                 ; 028EB2
        move.w  212(a4), 114(a4)        ; 028EB6
        jsr     $4D50.l                 ; 028EBC
