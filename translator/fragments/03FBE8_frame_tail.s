; Object frame tail: animation step, hit reaction, collision lists (or the
; side-flag hook) and the display request, for the record at A4.
        org     $03FBE8
        jsr     $004D50.l               ; 03FBE8 animation step
        jsr     $011A54.l               ; 03FBEE hit reaction
        tst.b   $283C(a5)               ; 03FBF4 side flags
        bpl.w   $03FC0A                 ; 03FBF8
        jsr     $013EB8.l               ; 03FBFC side-flag hook
        bne.w   $03FC0A                 ; 03FC02
        movea.l (a4), a0                ; 03FC06 handler again, at once
        jmp     (a0)                    ; 03FC08
        jsr     $00313A.l               ; 03FC0A first collision list
        jsr     $003152.l               ; 03FC10 second collision list
        jmp     $005152.l               ; 03FC16 display request
