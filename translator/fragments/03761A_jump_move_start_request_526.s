; jumping special move: request 526, the parameter set by bit 4 of the button
; pick, the stored variants, the speed turned by the facing; with word +200
; set the attribute lookup of the second form, else the animation restarted
; and handler $0376E4 (hold wait, then request 142)
        org     $03761A
        move.w  #$020E, d0              ; 03761A
        jsr     $6AA8.w                 ; 03761E request
        move.b  #2, 264(a4)             ; 037622
        move.b  #30, 239(a4)            ; 037628 attribute index
        move.w  #141, 210(a4)           ; 03762E
        move.w  #143, 212(a4)           ; 037634
        move.w  #145, $D6(a4)           ; 03763A
        move.l  #$00020000, 80(a4)      ; 037640 x speed
        move.l  #$00088000, 88(a4)      ; 037648 height speed
        move.l  #$0000A900, 92(a4)      ; 037650 gravity
        btst    #4, 420(a4)             ; 037658
        bne.w   $037698                 ; 03765E
        move.b  #4, 264(a4)             ; 037662
        move.b  #32, 239(a4)            ; 037668
        move.w  #142, 210(a4)           ; 03766E
        move.w  #144, 212(a4)           ; 037674
        move.w  #146, $D6(a4)           ; 03767A
        move.l  #$00038000, 80(a4)      ; 037680
        move.l  #$000B8000, 88(a4)      ; 037688
        move.l  #$0000B400, 92(a4)      ; 037690
        move.w  #147, 216(a4)           ; 037698
        move.w  #148, 194(a4)           ; 03769E
        move.w  #149, 196(a4)           ; 0376A4
        move.w  #150, 198(a4)           ; 0376AA
        btst    #0, 49(a4)              ; 0376B0 facing
        bne.w   $0376BE                 ; 0376B6
        neg.l   80(a4)                  ; 0376BA
        tst.w   200(a4)                 ; 0376BE
        bne.w   $037720                 ; 0376C2
        move.w  #108, 246(a4)           ; 0376C6
        move.w  210(a4), 114(a4)        ; 0376CC
        move.w  #$FFFF, 120(a4)         ; 0376D2 restart
        jsr     $004D50.l               ; 0376D8 animation step
        move.l  #$000376E4, (a4)        ; 0376DE
        tst.b   124(a4)                 ; 0376E4 hold
        bpl.w   $0371EA                 ; 0376E8 frame tail
        move.w  #$008E, d0              ; 0376EC
        jsr     $6AA8.w                 ; 0376F0 request
