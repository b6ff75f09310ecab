; drop: the tail while in the air; landed, the landing call and the animation
; from +198 until its held frame, then back to the idle state
        org     $03C1AC
        bne.w   $03A81A                 ; 03C1AC
        jsr     $010C04.l               ; 03C1B0
        move.w  198(a4), 114(a4)        ; 03C1B6
        jsr     $004D50.l               ; 03C1BC
        move.l  #$0003C1C8, (a4)        ; 03C1C2
        tst.b   124(a4)                 ; 03C1C8
        bpl.w   $03A81A                 ; 03C1CC
        jmp     $01ADE2.l               ; 03C1D0
