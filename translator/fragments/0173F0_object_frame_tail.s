; object frame tail: animation step, hit reaction, collision lists (or the
; side-flag hook) and the display request
        org     $0173F0
        jsr     $004D50.l               ; 0173F0 animation step
        jsr     $011A54.l               ; 0173F6 hit reaction
        tst.b   $283C(a5)               ; 0173FC side flags
        bpl.w   $017412                 ; 017400
        jsr     $013EB8.l               ; 017404 side-flag hook
        bne.w   $017412                 ; 01740A
        movea.l (a4), a0                ; 01740E handler again, at once
        jmp     (a0)                    ; 017410
        jsr     $00313A.l               ; 017412 first collision list
        jsr     $003152.l               ; 017418 second collision list
        jmp     $005152.l               ; 01741E display request
