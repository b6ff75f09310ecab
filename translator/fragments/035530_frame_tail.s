; Object frame tail: animation step, hit reaction, collision lists (or the
; side-flag hook) and the display request, for the record at A4.
        org     $035530
        jsr     $004D50.l               ; 035530 animation step
        jsr     $011A54.l               ; 035536 hit reaction
        tst.b   $283C(a5)               ; 03553C side flags
        bpl.w   $035552                 ; 035540
        jsr     $013EB8.l               ; 035544 side-flag hook
        bne.w   $035552                 ; 03554A
        movea.l (a4), a0                ; 03554E handler again, at once
        jmp     (a0)                    ; 035550
        jsr     $00313A.l               ; 035552 first collision list
        jsr     $003152.l               ; 035558 second collision list
        jmp     $005152.l               ; 03555E display request
