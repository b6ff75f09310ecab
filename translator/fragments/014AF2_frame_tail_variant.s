; Object frame tail without the animation step and the collision lists: hit
; reaction, side-flag hook, then the display request or the handler again.
        org     $014AF0
        filler  2                       ; 014AF0
        jsr     $011A54.l               ; 014AF2 hit reaction
        tst.b   $283C(a5)               ; 014AF8 side flags
        bpl.w   $014B0E                 ; 014AFC
        jsr     $013EB8.l               ; 014B00 side-flag hook
        bne.w   $014B0E                 ; 014B06
        movea.l (a4), a0                ; 014B0A handler again, at once
        jmp     (a0)                    ; 014B0C
        jmp     $005152.l               ; 014B0E display request
