; reversed launch: direction bit flipped, the step record $048260 and the
; launch record $04826C; at the hold the launch values and the second variant
        org     $048102
        jsr     $0001ABF6.l             ; 048102
        eori.b  #1, 300(a4)             ; 048108
        move.l  #$00048260, 194(a4)     ; 04810E
        move.l  #$0004826C, 198(a4)     ; 048116
        movea.l 194(a4), a0             ; 04811E
        move.w  (a0), 114(a4)           ; 048122
        jsr     $4D50.l                 ; 048126
        move.l  #$00048132, (a4)        ; 04812C
        tst.b   124(a4)                 ; 048132
        bpl.w   $0478B4                 ; 048136
        movea.l 198(a4), a0             ; 04813A
        move.l  (a0), 80(a4)            ; 04813E
        move.l  4(a0), 92(a4)           ; 048142
        move.l  8(a0), 88(a4)           ; 048148
        move.w  16(a0), 84(a4)          ; 04814E
        move.w  18(a0), 210(a4)         ; 048154
        btst    #0, 300(a4)             ; 04815A
        bne.w   $048168                 ; 048160
        neg.l   80(a4)                  ; 048164
        movea.l 194(a4), a0             ; 048168
        move.w  2(a0), 114(a4)          ; 04816C
        move.w  #$FFFF, 120(a4)         ; 048172
        jsr     $4D50.l                 ; 048178
