; the frame tail until the animation holds, then the variant at +6 of the
; state's ROM record
        org     $03B2D2
        tst.b   124(a4)                 ; 03B2D2 hold bit
        bpl.w   $03A81A                 ; 03B2D6 frame tail
        movea.l 194(a4), a0             ; 03B2DA
        move.w  6(a0), 114(a4)          ; 03B2DE
        jsr     $4D50.l                 ; 03B2E4 animation step
