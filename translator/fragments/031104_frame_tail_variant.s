; Object frame tail without the collision lists: animation step, hit reaction,
; side-flag hook, then the display request or the handler again.
        org     $031104
        jmp     $005152.l               ; 031104 end of the tail before
        jsr     $004D50.l               ; 03110A animation step
        jsr     $011A54.l               ; 031110 hit reaction
        tst.b   $283C(a5)               ; 031116 side flags
        bpl.w   $03112C                 ; 03111A
        jsr     $013EB8.l               ; 03111E side-flag hook
        bne.w   $03112C                 ; 031124
        movea.l (a4), a0                ; 031128 handler again, at once
        jmp     (a0)                    ; 03112A
        jmp     $005152.l               ; 03112C display request
