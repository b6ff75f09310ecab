; grab opening on the opponent
        org     $02C190
        bchg    d0, (a5)+              ; 02C190
        bchg    d0, 67(a1)             ; 02C192
        jsr     $1A756.l               ; 02C196
        move.b  125(a3), 420(a4)       ; 02C19C
        move.w  #$030F, d0             ; 02C1A2
        jsr     $6AA8.w                ; 02C1A6
        move.b  #15, 440(a4)           ; 02C1AA
        move.b  #10, 264(a4)           ; 02C1B0
        move.b  #59, 239(a4)           ; 02C1B6
        jsr     $12CB0.l               ; 02C1BC
        move.w  #155, 246(a4)          ; 02C1C2
        move.w  #140, 210(a4)          ; 02C1C8
        move.w  #141, 212(a4)          ; 02C1CE
        move.w  #142, 214(a4)          ; 02C1D4
        andi.b  #$BF, 225(a4)          ; 02C1DA
        movea.l 182(a4), a0            ; 02C1E0
        andi.b  #$BF, 225(a0)          ; 02C1E4
        andi.b  #$7F, 225(a4)          ; 02C1EA
        andi.b  #$FB, 226(a4)          ; 02C1F0
        move.l  #$0002C24E, 412(a4)    ; 02C1F6
        move.l  #$0002C290, 416(a4)    ; 02C1FE
        move.w  210(a4), 114(a4)       ; 02C206
        move.w  #$FFFF, 120(a4)        ; 02C20C
        jsr     $4D50.l                ; 02C212
