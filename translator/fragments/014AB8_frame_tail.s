; Object frame tail: animation step, hit reaction, collision lists (or the
; side-flag hook) and the display request, for the record at A4.
        org     $014AB8
        jsr     $004D50.l               ; 014AB8 animation step
        jsr     $011A54.l               ; 014ABE hit reaction
        tst.b   $283C(a5)               ; 014AC4 side flags
        bpl.w   $014ADA                 ; 014AC8
        jsr     $013EB8.l               ; 014ACC side-flag hook
        bne.w   $014ADA                 ; 014AD2
        movea.l (a4), a0                ; 014AD6 handler again, at once
        jmp     (a0)                    ; 014AD8
        jsr     $00313A.l               ; 014ADA first collision list
        jsr     $003152.l               ; 014AE0 second collision list
        jmp     $005152.l               ; 014AE6 display request
