; A state's end: the jump to the display request; after it, an object frame tail: the animation
; step, the hit reaction, and with bit 7 of side_flags_c (A5+$283C) the side test, whose Z result
; jumps through the task handler; otherwise the display request.
        org     $0338C0
        jmp     $005152.l               ; 0338C0 display request
        jsr     $004D50.l               ; 0338C6 animation step
        jsr     $011A54.l               ; 0338CC hit reaction
        tst.b   $283C(a5)               ; 0338D2
        bpl.w   $0338E8                 ; 0338D6
        jsr     $013EB8.l               ; 0338DA
        bne.w   $0338E8                 ; 0338E0
        movea.l (a4), a0                ; 0338E4
        jmp     (a0)                    ; 0338E6
        jmp     $005152.l               ; 0338E8 display request
