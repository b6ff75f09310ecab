; moving action: x speed each frame; at the marked frame byte +164 := 1; at the
; hold, unless the other record's byte +224 bit 1, the parameters of $01A53C
; and the hit test; then the last action and idle
        org     $02C59C
        move.l  #$0002C5A2, (a4)        ; 02C59C
        move.l  80(a4), d0              ; 02C5A2
        add.l   d0, 24(a4)              ; 02C5A6
        tst.b   125(a4)                 ; 02C5AA
        bpl.w   $02BB38                 ; 02C5AE frame tail
        move.b  #1, 164(a4)             ; 02C5B2
        move.l  #$0002C5BE, (a4)        ; 02C5B8
        tst.b   124(a4)                 ; 02C5BE
        bpl.w   $02BB38                 ; 02C5C2 frame tail
        movea.l 182(a4), a0             ; 02C5C6
        btst    #1, 224(a0)             ; 02C5CA
        bne.w   $02C5EC                 ; 02C5D0
        lea     $01A53C.l, a0           ; 02C5D4
        jsr     $017796.l               ; 02C5DA
        move.b  #2, $670D(a5)           ; 02C5E0
        jsr     $003676.l               ; 02C5E6 hit test
        move.w  194(a4), $D6(a4)        ; 02C5EC
        move.w  $D6(a4), 114(a4)        ; 02C5F2
        jsr     $004D50.l               ; 02C5F8
        move.l  #$0002C604, (a4)        ; 02C5FE
        tst.b   124(a4)                 ; 02C604
        bpl.w   $02BB38                 ; 02C608 frame tail
        jmp     $01ADE2.l               ; 02C60C back to idle
