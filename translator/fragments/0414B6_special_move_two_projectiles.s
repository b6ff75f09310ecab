; special move that throws two projectiles: speed by the button pick, the
; animation restarted, a child spawned on each of two frame marks; back to
; idle at the held frame
        org     $0414B6
        move.w  #$0085, 212(a4)         ; 0414B6
        move.w  #$0084, $D6(a4)         ; 0414BC
        move.w  #$0086, 216(a4)         ; 0414C2
        move.w  #$0018, 194(a4)         ; 0414C8
        move.w  #48, 196(a4)            ; 0414CE
        move.l  #$00040000, 80(a4)      ; 0414D4
        btst    #5, 420(a4)             ; 0414DC
        bne.w   $041500                 ; 0414E2
        move.b  #7, 264(a4)             ; 0414E6
        move.b  #30, 239(a4)            ; 0414EC
        move.w  #$0083, 210(a4)         ; 0414F2
        move.l  #$00070000, 80(a4)      ; 0414F8
        jsr     $00012CB0.l             ; 041500 attribute row
        btst    #0, 49(a4)              ; 041506
        bne.w   $041514                 ; 04150C
        neg.l   80(a4)                  ; 041510
        move.w  210(a4), 114(a4)        ; 041514
        move.w  #$FFFF, 120(a4)         ; 04151A
        jsr     $00004D50.l             ; 041520
        move.l  #$0004152C, (a4)        ; 041526
        tst.b   125(a4)                 ; 04152C frame mark
        bpl.w   $0415F4                 ; 041530
        andi.b  #$7F, 125(a4)           ; 041534
        lea     $0413E4(pc), a0         ; 04153A child handler
        move.w  44(a4), d1              ; 04153E
        addq.w  #8, d1                  ; 041542
        move.w  112(a4), d2             ; 041544
        move.w  212(a4), d3             ; 041548
        move.w  #$FFD0, d5              ; 04154C
        move.w  #$38, d6                ; 041550
        jsr     $0001A7CA.l             ; 041554 child spawn
        move.l  #$0004144A, 412(a1)     ; 04155A
        move.l  #$0004146E, 416(a1)     ; 041562
        move.w  216(a4), 216(a1)        ; 04156A
        move.w  194(a4), 194(a1)        ; 041570
        move.l  80(a4), 80(a1)          ; 041576
        move.b  #29, 239(a4)            ; 04157C
        btst    #5, 420(a4)             ; 041582
        bne.w   $041592                 ; 041588
        move.b  #31, 239(a4)            ; 04158C
        jsr     $00012CB0.l             ; 041592
        move.l  #$0004159E, (a4)        ; 041598
        tst.b   125(a4)                 ; 04159E frame mark
        bpl.w   $0415F4                 ; 0415A2
        andi.b  #$7F, 125(a4)           ; 0415A6
        lea     $0413E4(pc), a0         ; 0415AC
        move.w  44(a4), d1              ; 0415B0
        addq.w  #8, d1                  ; 0415B4
        move.w  112(a4), d2             ; 0415B6
        move.w  $D6(a4), d3             ; 0415BA
        move.w  #$FFD0, d5              ; 0415BE
        move.w  #$38, d6                ; 0415C2
        jsr     $0001A7CA.l             ; 0415C6
        move.l  #$0004144A, 412(a1)     ; 0415CC
        move.l  #$0004146E, 416(a1)     ; 0415D4
        move.w  216(a4), 216(a1)        ; 0415DC
        move.w  196(a4), 194(a1)        ; 0415E2
        move.l  80(a4), 80(a1)          ; 0415E8
        move.l  #$000415F4, (a4)        ; 0415EE
        tst.b   124(a4)                 ; 0415F4 held frame
        bpl.w   $0411F0                 ; 0415F8
        jmp     $0001ADE2.l             ; 0415FC back to idle
