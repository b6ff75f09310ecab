; object frame tail after the animation step: hit reaction, the side-flag hook
; or the collision lists, then the display request; a second copy follows
        org     $04E0C6
        jsr     $011A54.l               ; 04E0C6 hit reaction
        tst.b   $283C(a5)               ; 04E0CC
        bpl.w   $04E0E2                 ; 04E0D0
        jsr     $013EB8.l               ; 04E0D4 side-flag hook
        bne.w   $04E0E2                 ; 04E0DA
        movea.l (a4), a0                ; 04E0DE
        jmp     (a0)                    ; 04E0E0
        jsr     $00313A.l               ; 04E0E2 collision lists
        jsr     $003152.l               ; 04E0E8
        jmp     $005152.l               ; 04E0EE display request
        jsr     $4D50.l                 ; 04E0F4 animation step
        jsr     $011A54.l               ; 04E0FA
        tst.b   $283C(a5)               ; 04E100
        bpl.w   $04E116                 ; 04E104
        jsr     $013EB8.l               ; 04E108
        bne.w   $04E116                 ; 04E10E
        movea.l (a4), a0                ; 04E112
        jmp     (a0)                    ; 04E114
        jmp     $005152.l               ; 04E116
