; shrink step: the offset +108 and the size word +194 lowered, the vertical
; shrink byte from it; once the size is negative the 40x32 cells from the
; tile map address cleared and the task's active bit cleared
        org     $055CC8
        subi.w  #27, 108(a4)            ; 055CC8
        subi.w  #16, 194(a4)            ; 055CCE
        move.b  195(a4), 47(a4)         ; 055CD4
        tst.w   194(a4)                 ; 055CDA
        bpl.w   $055CB2                 ; 055CDE shrink request
        move.w  112(a4), d0             ; 055CE2
        moveq   #$13, d1                ; 055CE6
        moveq   #31, d2                 ; 055CE8
        jsr     $01EB78.l               ; 055CEA rectangle fill
        bclr    #7, 144(a4)             ; 055CF0
        rts                             ; 055CF6
