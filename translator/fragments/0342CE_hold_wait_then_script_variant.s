; the frame tail until the animation holds, then the variant at +6 of the
; state's ROM record
        org     $0342CE
        move.l  #$000342D4, (a4)        ; 0342CE
        tst.b   124(a4)                 ; 0342D4 hold bit
        bpl.w   $033892                 ; 0342D8 frame tail
        movea.l 194(a4), a0             ; 0342DC
        move.w  6(a0), 114(a4)          ; 0342E0
        jsr     $4D50.l                 ; 0342E6 animation step
