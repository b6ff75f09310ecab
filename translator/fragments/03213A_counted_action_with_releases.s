; counted action: with bit 4 of obj_button_pick clear the second halves of
; D0-D2 and the second speeds; the first action until it holds; the repeated
; action, one child per marked frame, while the count word +50 lasts; the
; closing action with the last child; idle
        org     $03213A
        btst    #4, 420(a4)             ; 03213A
        bne.w   $03215A                 ; 032140
        swap    d0                      ; 032144
        swap    d1                      ; 032146
        swap    d2                      ; 032148
        move.l  #$00050000, 80(a4)      ; 03214A
        move.l  #$00070000, 198(a4)     ; 032152
        move.w  d0, 210(a4)             ; 03215A
        move.w  d1, 212(a4)             ; 03215E
        move.w  d2, $D6(a4)             ; 032162
        btst    #0, 49(a4)              ; 032166
        bne.w   $032178                 ; 03216C
        neg.l   80(a4)                  ; 032170
        neg.l   198(a4)                 ; 032174
        jsr     $012CB0.l               ; 032178
        move.w  210(a4), 114(a4)        ; 03217E
        move.w  #$FFFF, 120(a4)         ; 032184
        jsr     $004D50.l               ; 03218A
        move.l  #$00032196, (a4)        ; 032190
        tst.b   124(a4)                 ; 032196
        bpl.w   $0310D6                 ; 03219A frame tail
        move.w  212(a4), 114(a4)        ; 03219E repeat
        move.w  #$FFFF, 120(a4)         ; 0321A4
        jsr     $004D50.l               ; 0321AA
        move.l  #$000321B6, (a4)        ; 0321B0
        tst.b   125(a4)                 ; 0321B6
        bpl.w   $03220A                 ; 0321BA
        andi.b  #$7F, 125(a4)           ; 0321BE
        move.w  #$0122, d0              ; 0321C4
        jsr     $6AA8.w                 ; 0321C8
        lea     $0322F6(pc), a0         ; 0321CC the child's handler
        nop                             ; 0321D0
        move.w  44(a4), d1              ; 0321D2
        addq.w  #8, d1                  ; 0321D6
        move.w  112(a4), d2             ; 0321D8
        movea.l 194(a4), a1             ; 0321DC
        move.w  (a1), d3                ; 0321E0
        addq.l  #2, 194(a4)             ; 0321E2
        move.w  #0, d5                  ; 0321E6
        move.w  #0, d6                  ; 0321EA
        jsr     $01A7CA.l               ; 0321EE
        move.l  #$00032360, 412(a1)     ; 0321F4
        move.l  #$00032360, 416(a1)     ; 0321FC
        move.l  80(a4), 80(a1)          ; 032204
        tst.b   124(a4)                 ; 03220A
        bpl.w   $0310D6                 ; 03220E frame tail
        subq.w  #1, 50(a4)              ; 032212
        bne.s   $03219E                 ; 032216 repeat
        move.w  $D6(a4), 114(a4)        ; 032218
        jsr     $004D50.l               ; 03221E
        move.l  #$0003222A, (a4)        ; 032224
        tst.b   125(a4)                 ; 03222A
        bpl.w   $0322CE                 ; 03222E
        andi.b  #$7F, 125(a4)           ; 032232
        move.w  #$0120, d0              ; 032238
        jsr     $6AA8.w                 ; 03223C
        lea     $0322F6.l, a0           ; 032240 the child's handler
        nop                             ; 032246
        move.l  #$00032360, 202(a4)     ; 032248
        move.l  #$00032360, 50(a4)      ; 032250
        clr.w   210(a4)                 ; 032258
        btst    #0, 228(a4)             ; 03225C
        beq.w   $032292                 ; 032262
        move.b  #40, 239(a4)            ; 032266
        jsr     $012CB0.l               ; 03226C
        lea     $03202A(pc), a0         ; 032272 the other child's handler
        move.l  #$0003207E, 202(a4)     ; 032276
        move.l  #$000320A2, 50(a4)      ; 03227E
        move.l  198(a4), 80(a4)         ; 032286
        move.w  #$FFC8, 210(a4)         ; 03228C
        move.w  44(a4), d1              ; 032292
        addq.w  #8, d1                  ; 032296
        move.w  112(a4), d2             ; 032298
        movea.l 194(a4), a1             ; 03229C
        move.w  (a1), d3                ; 0322A0
        addq.l  #2, 194(a4)             ; 0322A2
        move.w  210(a4), d5             ; 0322A6
        move.w  #0, d6                  ; 0322AA
        jsr     $01A7CA.l               ; 0322AE
        move.l  202(a4), 412(a1)        ; 0322B4
        move.l  50(a4), 416(a1)         ; 0322BA
        move.l  80(a4), 80(a1)          ; 0322C0
        movea.l 194(a4), a2             ; 0322C6
        move.w  (a2), 216(a1)           ; 0322CA
        tst.b   124(a4)                 ; 0322CE
        bpl.w   $0310D6                 ; 0322D2 frame tail
        jmp     $01ADE2.l               ; 0322D6 back to idle
