; launched state: set-up, wait for the key frame, rise, fall, land, recover
        org     $0393B4
        filler  2                       ; 0393B4
        jsr     $00012CB0.l             ; 0393B6
        move.w  #$00AA, 246(a4)         ; 0393BC
        clr.b   209(a4)                 ; 0393C2
        move.w  #$009D, 210(a4)         ; 0393C6
        move.w  #$009E, 212(a4)         ; 0393CC
        move.w  #$009F, $D6(a4)         ; 0393D2
        move.w  #$00A0, 216(a4)         ; 0393D8
        move.w  #$00A2, 194(a4)         ; 0393DE
        move.w  #$00A3, 196(a4)         ; 0393E4
        move.w  #$00A4, 198(a4)         ; 0393EA
        move.w  #$00A5, 200(a4)         ; 0393F0
        move.l  #$00028000, 80(a4)      ; 0393F6
        move.l  #$000A0000, 88(a4)      ; 0393FE
        move.l  #$00008000, 92(a4)      ; 039406
        btst    #4, 420(a4)             ; 03940E
        bne.w   $03941E                 ; 039414
        move.w  #$00A1, 216(a4)         ; 039418
        btst    #0, 49(a4)              ; 03941E
        bne.w   $03942C                 ; 039424
        neg.l   80(a4)                  ; 039428
        move.w  210(a4), 114(a4)        ; 03942C
        move.w  #$FFFF, 120(a4)         ; 039432
        jsr     $4D50.l                 ; 039438
        move.l  #$00039444, (a4)        ; 03943E
        tst.b   124(a4)                 ; 039444
        bpl.w   $0389AE                 ; 039448
        move.w  #$008E, d0              ; 03944C
        jsr     $6AA8.w                 ; 039450
        andi.b  #$BF, 225(a4)           ; 039454
        movea.l 182(a4), a0             ; 03945A
        andi.b  #$BF, 225(a0)           ; 03945E
        andi.b  #$7F, 225(a4)           ; 039464
        andi.b  #$FB, 226(a4)           ; 03946A
        move.l  #$000394F6, 412(a4)     ; 039470
        move.l  #$00039602, 416(a4)     ; 039478
        move.w  212(a4), 114(a4)        ; 039480
        jsr     $4D50.l                 ; 039486
        move.l  #$00039492, (a4)        ; 03948C
        move.l  80(a4), d0              ; 039492
        add.l   d0, 24(a4)              ; 039496
        jsr     $2F34.l                 ; 03949A
        tst.w   d1                      ; 0394A0
        bpl.w   $0389AE                 ; 0394A2
        move.w  #$005F, 246(a4)         ; 0394A6
        move.w  $D6(a4), 114(a4)        ; 0394AC
        jsr     $4D50.l                 ; 0394B2
        move.l  #$000394BE, (a4)        ; 0394B8
        move.l  80(a4), d0              ; 0394BE
        add.l   d0, 24(a4)              ; 0394C2
        jsr     $2F34.l                 ; 0394C6
        bne.w   $0389AE                 ; 0394CC
        jsr     $00010C04.l             ; 0394D0
        move.w  216(a4), 114(a4)        ; 0394D6
        jsr     $4D50.l                 ; 0394DC
        move.l  #$000394E8, (a4)        ; 0394E2
        tst.b   124(a4)                 ; 0394E8
        bpl.w   $0389AE                 ; 0394EC
        jmp     $0001ADE2.l             ; 0394F0
